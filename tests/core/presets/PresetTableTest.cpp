// The sorted preset table of a workspace and its stored form.
#include "contracts/ITslMgrData.h"
#include "tests/core/presets/PresetEnvironment.h"
#include "host/model/DataBase.h"

namespace presettest {
namespace {

// Fills a workspace's preset table through the utilities and reads it back through the table, the
// preset or the stored bytes. The first test covers order, exact lookup and a save and reopen,
// after which doc_ must refer to the reopened document because the old one is closed. The second
// puts chosen bytes in place of the stored table and reads them again. The last asks a preset for
// parameter numbers just outside its range and expects fixed answers.
TEST_F(PresetTest, TableSortsByUpperCasedNameFindsExactlyAndStoresItsOrder) {
  InterfacePtr<IWorkspace> ws = WorkspaceOf(doc_);
  InterfacePtr<ITslMgrStyleNameTable> table(ws, IID_ITSLMGRSTYLENAMETABLE);
  ASSERT_TRUE(table);
  EXPECT_EQ(table->SortStyleList(), kSuccess);  // empty
  for (const char* name : {"b", "A", "a", "B", "a"}) ASSERT_EQ(AddCounted(ws, name), kSuccess) << name;
  // Equal upper-cased names keep the order they were added in; a repeated name stands twice.
  const std::vector<std::string> sorted = {"A", "a", "a", "b", "B"};
  EXPECT_EQ(Names(ws), sorted);

  const UID a = table->FindByName(PMString("a"));
  EXPECT_EQ(a, table->GetNthStyle(1));  // the first of the two, never "A"
  EXPECT_EQ(table->FindByName(PMString("ab")), kInvalidUID);
  EXPECT_EQ(table->GetNthStyle(-1), kInvalidUID);
  // Indexes start at 0, so the count itself, 5 here, is the first index past the end.
  EXPECT_EQ(PresetUtils()->GetPresetUID(ws, table->GetNumStyles()), kInvalidUID);
  // Adding 1000 to a listed UID gives one the table does not hold; removing it must leave all five
  // entries and their order alone.
  const UID stray = table->GetNthStyle(0) + 1000;
  table->RemoveStyle(stray);
  EXPECT_EQ(Names(ws), sorted);

  const IDFile file = folders_ / "table.tsl";
  ASSERT_TRUE(host::SaveDocument(doc_, file));
  ASSERT_EQ(host::CloseDocument(doc_), kSuccess);
  UIDRef again;
  ASSERT_TRUE(host::OpenDocument(file, &again));
  ASSERT_NE(again, UIDRef::gNull);
  doc_ = again;
  EXPECT_EQ(Names(WorkspaceOf(again)), sorted);
  EXPECT_FALSE(again.GetDataBase()->IsModified());  // current presets are read as they are
}

// The stored table: a count, then the UIDs; a count beyond the bytes left reads nothing.
TEST_F(PresetTest, StoredTableTrustsNoCountBeyondItsBytes) {
  InterfacePtr<IWorkspace> ws = WorkspaceOf(doc_);
  ASSERT_EQ(AddCounted(ws, "one"), kSuccess);
  ASSERT_EQ(AddCounted(ws, "two"), kSuccess);
  const UIDRef wsRef = ::GetUIDRef(ws);
  const UID one = PresetUtils()->GetPresetUID(ws, 0), two = PresetUtils()->GetPresetUID(ws, 1);
  auto* db = static_cast<host::DataBase*>(db_);

  // In the third case the count promises 1000 UIDs and two follow, so the expected list is empty
  // and not those two. In the last, 0xFFFFFFFF read as a signed count is -1.
  struct Case {
    const char* what;
    std::vector<uint32> words;
    std::vector<UID> expected;
    bool writesTheSame;
  } cases[] = {
      {"empty", {0}, {}, true},
      {"two presets in stored order", {2, two, one}, {two, one}, true},
      {"a count beyond the bytes", {1000, one, two}, {}, false},
      {"a negative count", {0xFFFFFFFFu, one}, {}, false},
  };
  for (const Case& c : cases) {
    host::MemoryStream bytes;
    for (uint32 w : c.words) bytes.XferInt32(w);
    // The whole state of the workspace is captured and one entry of it replaced, so Restore brings
    // back everything else as it was.
    host::ObjectState state = db->Capture(wsRef.GetUID());
    const std::vector<uchar> stored = bytes.TakeBytes();
    state.impls[kTslMgrStyleNameTableImpl] = stored;
    db->Restore(wsRef.GetUID(), state);
    InterfacePtr<ITslMgrStyleNameTable> table(ws, IID_ITSLMGRSTYLENAMETABLE);
    std::vector<UID> read;
    for (int i = 0; i < table->GetNumStyles(); ++i) read.push_back(table->GetNthStyle(i));
    EXPECT_EQ(read, c.expected) << c.what;
    // Refused bytes read as an empty table, so no match with what was stored is expected of them.
    if (c.writesTheSame) {
      EXPECT_EQ(db->Capture(wsRef.GetUID()).impls[kTslMgrStyleNameTableImpl], stored) << c.what;
    }
  }
}

TEST_F(PresetTest, PresetReadsAbsentParametersAsFixedValues) {
  InterfacePtr<IWorkspace> ws = WorkspaceOf(doc_);
  ASSERT_EQ(AddCounted(ws, "p", "7"), kSuccess);
  InterfacePtr<ITslMgrPreset> p = Preset(ws, "p");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->GetPatternName().GetUTF8String(), kCountedPattern);
  EXPECT_EQ(p->GetNumberOfParams(), 3);
  EXPECT_EQ(Value(p, 1), "7");
  // Parameters are numbered from 1 and this pattern has three, so 0 and 4 are the nearest numbers
  // on either side of the valid range.
  for (int n : {0, 4}) {
    EXPECT_EQ(p->GetMinValue(n), 1000000.0);
    EXPECT_EQ(p->GetMaxValue(n), 1000000.0);
    EXPECT_EQ(p->GetParamType(n), ITslMgrData::ParamType(-1));
    EXPECT_EQ(p->GetWidgetFlags(n), -1);
    EXPECT_EQ(p->GetMaxChars(n), -1);
    EXPECT_EQ(p->GetParamName(n), nullptr);
    EXPECT_EQ(p->GetCurrentValue(n), nullptr);
    EXPECT_EQ(p->GetColorUID(n), kInvalidUID);
  }
  // The colour parameter took this document's default swatch when the preset was made.
  Utils<ISwatchUtils> swatches;
  EXPECT_EQ(p->GetColorUID(3), swatches->GetDefaultSwatchUID(db_));
}

}  // namespace
}  // namespace presettest
