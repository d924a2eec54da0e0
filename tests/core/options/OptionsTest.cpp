// The barcode options of the application defaults: the table and its stored
// form, the change-options command, and `tessaly options`.
#include <gtest/gtest.h>

#include "contracts/ITslMgrBarCodeOptions.h"
#include "contracts/TslMgrBarCodeOptionKeys.h"
#include "contracts/TslMgrID.h"
#include "tests/harness/Harness.h"
#include "tests/harness/PlugInFixture.h"
#include "host/base/ErrorUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/commands/ICommand.h"
#include "host/model/DataBase.h"
#include "host/model/Documents.h"
#include "host/model/IDocument.h"
#include "host/model/IPMStream.h"
#include "tests/harness/TestSupport.h"
#include "host/objects/Application.h"

namespace {

// Checks the option table of the application defaults through direct calls, through its stored
// bytes, through the change-options command and through the program run as a separate process.
// Stored builds the expected bytes without using the table, so Captured can be compared with it
// and Restore can feed it back in. The fixture keeps the workspace and the table interface for the
// whole test, and Restore fetches the table again after replacing its bytes.
constexpr WidgetID kOrder = kTslGuiISBNOrderWidgetID;  // 0xE8D0E
constexpr WidgetID kColon = kTslGuiISBNColonWidgetID;  // 0xE8D0F

PMString Text(char const* s) { return PMString(s, PMString::kNotTranslatable); }

struct Record {
  WidgetID id;
  int32 type;
  char const* value;
};

// The stored form: a count, then each record's key, type and value.
std::vector<uchar> Stored(std::vector<Record> const& records) {
  host::MemoryStream bytes;
  int32 count = int32(records.size());
  bytes.XferInt32(count);
  // Taken by value because the transfer calls serve reading as well as writing and need variables
  // they may change.
  for (Record r : records) {
    bytes.XferID(r.id);
    bytes.XferInt32(r.type);
    PMString value = Text(r.value);
    value.ReadWrite(&bytes);
  }
  return bytes.TakeBytes();
}

class OptionsTest : public harness::PlugInTest {
 protected:
  void SetUp() override {
    PlugInTest::SetUp();
    defaults_ = InterfacePtr<IWorkspace>(GetExecutionContextSession()->QueryWorkspace());
    table_ = InterfacePtr<ITslMgrBarCodeOptions>(defaults_, IID_ITSLMGRBARCODEOPTIONS);
    ASSERT_TRUE(table_);
  }
  // The interfaces are let go before the base class tears down, so none outlives the objects
  // behind it.
  void TearDown() override {
    table_.reset();
    defaults_.reset();
    PlugInTest::TearDown();
  }
  std::vector<uchar> Captured() {
    auto* db = static_cast<host::DataBase*>(defaults_->GetDataBase());
    return db->Capture(::GetUIDRef(defaults_).GetUID()).impls[kTslMgrBarCodeOptionsImpl].Bytes();
  }
  void Restore(std::vector<uchar> bytes) {
    auto* db = static_cast<host::DataBase*>(defaults_->GetDataBase());
    UID const uid = ::GetUIDRef(defaults_).GetUID();
    // Starts from the workspace's present state and swaps the bytes of one implementation, so its
    // other data is put back unchanged.
    host::ObjectState state = db->Capture(uid);
    state.impls[kTslMgrBarCodeOptionsImpl] = std::move(bytes);
    db->Restore(uid, state);
    // Fetched again so that later reads go to the object as restored.
    table_ = InterfacePtr<ITslMgrBarCodeOptions>(defaults_, IID_ITSLMGRBARCODEOPTIONS);
  }
  // Runs the change-options command on the defaults with these options of its own.
  void Change(std::vector<Record> const& records) {
    // The command carries a table of its own behind the same interface as the target; the item
    // list names the workspace that receives the options.
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTslMgrChangeOptionsCmdBoss));
    InterfacePtr<ITslMgrBarCodeOptions> carried(cmd, IID_ITSLMGRBARCODEOPTIONS);
    ASSERT_TRUE(carried);
    for (Record const& r : records) carried->AddOption(r.id, r.type, Text(r.value));
    cmd->SetItemList(UIDList(::GetUIDRef(defaults_)));
    ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
  }
  std::string Value(WidgetID id) {
    // The preset text shows whether the call wrote anything: it comes back unchanged when the
    // option is absent.
    PMString value = Text("untouched");
    table_->GetUnformattedOption(id, value);
    return value.GetUTF8String();
  }

  InterfacePtr<IWorkspace> defaults_;
  InterfacePtr<ITslMgrBarCodeOptions> table_;
};

TEST_F(OptionsTest, TableKeepsFirstAdditionOrderAndStoresByKey) {
  EXPECT_EQ(Captured(), Stored({}));  // an empty table writes a count of 0
  EXPECT_EQ(table_->GetOptionType(kColon), 0);
  EXPECT_EQ(Value(kColon), "untouched");  // absent: the value is left as it was

  table_->AddOption(kColon, 3, Text("false"));
  table_->AddOption(kOrder, 3, Text("true"));
  EXPECT_EQ(table_->GetIDs(), (std::vector<WidgetID>{kColon, kOrder}));
  // GetIDs follows the order of addition, the stored form the order of keys: kColon was added
  // first, but 0xE8D0E is below 0xE8D0F, so kOrder is written first.
  EXPECT_EQ(Captured(), Stored({{kOrder, 3, "true"}, {kColon, 3, "false"}}));

  // Replacing keeps the key once; any type tag is kept as it is.
  table_->AddOption(kColon, 7, Text("true"));
  EXPECT_EQ(table_->GetIDs(), (std::vector<WidgetID>{kColon, kOrder}));
  EXPECT_EQ(table_->GetOptionType(kColon), 7);
  EXPECT_EQ(Value(kColon), "true");

  table_->RemoveOption(WidgetID(0xE8D10));  // absent: nothing changes
  EXPECT_EQ(table_->GetIDs(), (std::vector<WidgetID>{kColon, kOrder}));
  table_->RemoveOption(kColon);
  EXPECT_EQ(table_->GetIDs(), std::vector<WidgetID>{kOrder});
  EXPECT_EQ(table_->GetOptionType(kColon), 0);
}

TEST_F(OptionsTest, ReadingTakesRecordsInStoredOrderAndTrustsNoCount) {
  struct Case {
    char const* what;
    std::vector<uchar> bytes;
    std::vector<WidgetID> ids;
  } cases[] = {
      {"ascending keys", Stored({{kOrder, 3, "true"}, {kColon, 3, "false"}}), {kOrder, kColon}},
      {"a later record replaces", Stored({{kColon, 3, "false"}, {kOrder, 3, "true"}, {kColon, 3, "true"}}),
       {kColon, kOrder}},
      {"a count beyond the bytes", [] {
         std::vector<uchar> b = Stored({{kColon, 3, "true"}});
         // Raises the count far above the one record that follows. The table is expected to come
         // back empty, without even the record that could be read.
         b[0] = 200;
         return b;
       }(), {}},
  };
  for (Case const& c : cases) {
    Restore(c.bytes);
    EXPECT_EQ(table_->GetIDs(), c.ids) << c.what;
  }
  // The loop ended on the damaged bytes, so the second case is restored again. kColon keeps the
  // place of its first record but has the value of its last: "true", not "false".
  Restore(cases[1].bytes);
  EXPECT_EQ(Value(kColon), "true");
}

TEST_F(OptionsTest, CommandCopiesItsOptionsAndLeavesOthers) {
  table_->AddOption(kOrder, 3, Text("true"));
  Change({});  // an empty command changes nothing
  EXPECT_EQ(table_->GetIDs(), std::vector<WidgetID>{kOrder});
  // Options the command does not carry stay as they were, and the new key goes behind the existing
  // one.
  Change({{kColon, 3, "true"}});
  EXPECT_EQ(table_->GetIDs(), (std::vector<WidgetID>{kOrder, kColon}));
  EXPECT_TRUE(IsBarCodeOptionOn(table_, kColon));
  EXPECT_TRUE(IsBarCodeOptionOn(table_, kOrder));
  // Only exactly "true" with a type counts as on.
  Change({{kColon, 3, "True"}, {kOrder, 0, "true"}});
  // "True" fails on its capital letter. kOrder has the right text but type 0, the same answer
  // GetOptionType gives for an absent option.
  EXPECT_FALSE(IsBarCodeOptionOn(table_, kColon));
  EXPECT_FALSE(IsBarCodeOptionOn(table_, kOrder));
}

TEST_F(OptionsTest, AppListsAndSetsTheOptionsOfTheDefaults) {
  auto run = [](std::vector<std::string> args) {
    args.insert(args.begin(), TESSALY_APP);
    return harness::RunProgram(args);
  };
  auto listed = run({"options"});
  ASSERT_EQ(listed.exitCode, 0) << listed.errors;
  // Both options are listed as off although none was ever set, so absent ones are printed too.
  EXPECT_EQ(listed.output, "isbn-order=off\nisbn-colon=off\n");
  auto set = run({"options", "isbn-colon=on"});
  ASSERT_EQ(set.exitCode, 0) << set.errors;
  // A new process does the listing, so the change must have been saved.
  EXPECT_EQ(run({"options"}).output, "isbn-order=off\nisbn-colon=on\n");
  // One of each kind: no value, a value other than on or off, and an unknown name.
  for (char const* bad : {"isbn-colon", "isbn-colon=yes", "colon=on"}) {
    auto refused = run({"options", bad});
    EXPECT_EQ(refused.exitCode, 1) << bad;
  }
  // Several options can be set in one call, which also prints the resulting state.
  EXPECT_EQ(run({"options", "isbn-order=on", "isbn-colon=off"}).output, "isbn-order=on\nisbn-colon=off\n");
}

}  // namespace
