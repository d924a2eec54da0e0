// Preset operations on real documents and in the application defaults: undo
// and redo, names of duplicates and copies, swatches that follow a copy, and
// the failures that change nothing.
#include <functional>

#include "tests/core/presets/PresetEnvironment.h"
#include "host/commands/CmdUtils.h"
#include "host/commands/ICommandData.h"
#include "host/model/DataBase.h"
#include "host/model/ISwatch.h"

namespace presettest {
namespace {

using host::AlertRecord;

// Runs preset operations on a document and on the application defaults, then compares names,
// values, swatch UIDs, undo steps and alerts with what each operation should leave. Every test
// starts from the fixture's document, which holds a spot swatch and one preset, "Label", with "5"
// in parameter 1 and that swatch in parameter 3. Most operations go through the preset utilities;
// applying to frames goes through the suite, and one test processes the delete command itself.
// Presets are looked up by name for each use, so a lookup after a rename needs the new name.
constexpr const char* kSpotColour = "0 1 1 0 (Spot Red) findcmykcustomcolor 1 setcustomcolor";

// Holds the starting state in ws_ and spot_. Both belong to the document in doc_: spot_ is a UID
// of that document's database and means nothing in another one.
class PresetOpsTest : public PresetTest {
 protected:
  void SetUp() override {
    PresetTest::SetUp();
    ws_ = WorkspaceOf(doc_);
    spot_ = AddSpot(doc_);
    ASSERT_EQ(AddCounted(ws_, "Label", "5"), kSuccess);
    // A new preset's colour parameter starts with the default swatch, so this second step is what
    // ties "Label" to spot_. It has to follow AddSpot and AddCounted, whose results it uses.
    ASSERT_EQ(PresetUtils()->SetParam(Ref("Label"), 3, PMString(kSpotColour), &spot_), kSuccess);
  }
  void TearDown() override {
    ws_.reset();  // before the plug-ins go
    PresetTest::TearDown();
  }
  // The name and the four colour values repeat those written in kSpotColour, so the swatch and the
  // parameter text describe the same colour. The UID returned belongs to the document passed in.
  static UID AddSpot(const UIDRef& doc) {
    return host::test::AddSwatch(doc, host::SwatchSpec{PMString("Spot Red", PMString::kNotTranslatable), kPMCsCMYK,
                                                      {0, 1, 1, 0}, kTrue, -1});
  }
  // Looks the name up at the moment of the call, in ws_ when no workspace is given.
  UIDRef Ref(const char* name, IWorkspace* ws = nullptr) {
    return PresetUtils()->GetPresetUIDRef(ws ? ws : ws_.get(), PMString(name, PMString::kNotTranslatable));
  }
  // The error a failed operation leaves behind, cleared.
  static ErrorCode Clear(ErrorCode r) {
    // The operation has already run by now, as its call is the argument, so this wipes the error
    // it set while r still carries its result. Otherwise the error would still stand when the next
    // case starts.
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    return r;
  }
  InterfacePtr<IWorkspace> ws_;
  UID spot_ = kInvalidUID;
};

// Each operation is run, undone, redone and undone again, with the document saved at each stage
// but the last. The undone bytes must equal those from before, and the redone bytes those from
// after.
TEST_F(PresetOpsTest, EveryOperationUndoesAndRedoesToTheSameSavedState) {
  UIDRef patterned = Frame(0), a = Frame(200), b = Frame(400);
  ASSERT_EQ(Apply(UIDList(patterned), kCountedPattern), kSuccess);
  // Read once, so that the data that linking reads is saved alike before and after.
  for (const UIDRef& f : {a, b}) {
    ASSERT_TRUE(DataOf(f));
    ASSERT_TRUE(InterfacePtr<IPMUnknown>(f, IID_IITEMLOCKDATA));
  }
  UIDRef other = host::test::NewDocument();
  InterfacePtr<IWorkspace> otherWs = WorkspaceOf(other);
  UID otherSpot = AddSpot(other);
  // The other document's preset has the same name but the value 77, so a plain copy has to find a
  // free name and a replacing copy has something to replace.
  ASSERT_EQ(AddCounted(otherWs, "Label", "77"), kSuccess);
  ASSERT_EQ(PresetUtils()->SetParam(Ref("Label", otherWs), 3, PMString(kSpotColour), &otherSpot), kSuccess);
  // The copies below must make their own swatch: this document's goes.
  Utils<ISwatchUtils> swatches;
  InterfacePtr<ISwatchList>(swatches->QuerySwatchList(db_))->RemoveSwatch(spot_);

  struct Op {
    const char* what;
    std::function<ErrorCode()> run;
  };
  const PMString spot(kSpotColour);
  // The operations look up "Label" when they run and not when the table is built. Each finds it
  // again because the loop has undone the one before, even after the rename and the delete.
  const Op ops[] = {
      {"create from a pattern", [&] { return PresetUtils()->CreatePreset(ws_, PMString("New"), PMString(kCountedPattern), 0); }},
      {"create from a frame", [&] { return PresetUtils()->CreatePreset(ws_, PMString("Framed"), DataOf(patterned).get(), 0); }},
      {"duplicate", [&] { return PresetUtils()->DuplicatePreset(ws_, Preset(ws_, "Label"), nullptr); }},
      {"copy from another document", [&] { return PresetUtils()->CopyPreset(Ref("Label", otherWs), otherWs, ws_, 0); }},
      {"copy over a preset of that name", [&] { return PresetUtils()->CopyPreset(Ref("Label", otherWs), otherWs, ws_, 1); }},
      {"rename", [&] { return PresetUtils()->SetPresetName(Ref("Label"), PMString("Renamed")); }},
      {"set a parameter", [&] { return PresetUtils()->SetParam(Ref("Label"), 1, PMString("99"), nullptr); }},
      {"set the pattern", [&] { return PresetUtils()->SetPresetPattern(Ref("Label"), PMString(kSecondPattern)); }},
      {"delete", [&] { return PresetUtils()->DeletePreset(ws_, PMString("Label")); }},
      {"apply to two selected frames",
       [&] {
         // The selection is made inside the run, so it falls within the one undo step the loop
         // allows for the whole operation.
         host::test::SelectFrames(UIDList(db_, {a.GetUID(), b.GetUID()}));
         return Suite()->PatternSelectionWithPreset(Preset(ws_, "Label"), kFalse);
       }},
  };
  host::ScriptedAlerts alerts;
  for (const Op& op : ops) {
    const std::vector<char> before = Saved(doc_, "before.tsl");
    const int32 steps = UndoSteps();
    ASSERT_EQ(op.run(), kSuccess) << op.what;
    // One step is expected even where an operation does several things, such as a copy that also
    // makes a swatch or a preset applied to two frames.
    EXPECT_EQ(UndoSteps(), steps + 1) << op.what;
    const std::vector<char> after = Saved(doc_, "after.tsl");
    // An operation that did nothing would pass the undo and redo comparisons below, so a real
    // change is required first.
    EXPECT_NE(after, before) << op.what;
    ASSERT_EQ(host::GetUndoHistory(db_)->Undo(), kSuccess) << op.what;
    EXPECT_EQ(Saved(doc_, "undone.tsl"), before) << op.what;
    ASSERT_EQ(host::GetUndoHistory(db_)->Redo(), kSuccess) << op.what;
    EXPECT_EQ(Saved(doc_, "redone.tsl"), after) << op.what;
    ASSERT_EQ(host::GetUndoHistory(db_)->Undo(), kSuccess) << op.what;  // the next one starts from the same state
  }
  EXPECT_EQ(alerts.Alerts().size(), 0u);
}

TEST_F(PresetOpsTest, DefaultsKeepPresetsWithoutUndo) {
  InterfacePtr<IWorkspace> defaults = Defaults();
  IDataBase* appDb = defaults->GetDataBase();
  // The defaults have no undo history at all, so the steps counted below can come from nowhere but
  // a document.
  EXPECT_EQ(host::GetUndoHistory(appDb), nullptr);
  const int32 steps = UndoSteps();
  ASSERT_EQ(AddCounted(defaults, "App", "3"), kSuccess);
  ASSERT_EQ(PresetUtils()->DuplicatePreset(defaults, Preset(defaults, "App"), nullptr), kSuccess);
  ASSERT_EQ(PresetUtils()->SetParam(Ref("App copy", defaults), 1, PMString("4"), nullptr), kSuccess);
  ASSERT_EQ(PresetUtils()->SetPresetName(Ref("App", defaults), PMString("Mine")), kSuccess);
  ASSERT_EQ(PresetUtils()->CopyPreset(Ref("Label"), ws_, defaults, 0), kSuccess);
  ASSERT_EQ(PresetUtils()->DeletePreset(defaults, PMString("Mine")), kSuccess);
  // "App" was duplicated as "App copy", renamed to "Mine" and deleted under that name, which
  // leaves the duplicate and the copied "Label". The 4 was set on the duplicate, so it must
  // outlive its source.
  EXPECT_EQ(Names(defaults), (std::vector<std::string>{"App copy", "Label"}));
  EXPECT_EQ(Value(Preset(defaults, "App copy"), 1), "4");
  // Copying "Label" reads from the document but writes to the defaults, so it must not add a step
  // either.
  EXPECT_EQ(UndoSteps(), steps);
  // They are saved with the defaults and come back at the next start.
  host::Application::Instance().Shutdown();
  host::Application::Instance().LoadPlugIns(SUITE_PLUGIN_DIR, TESSALY_RESOURCE_DIR);
  host::Application::Instance().Startup();
  EXPECT_EQ(Names(Defaults()), (std::vector<std::string>{"App copy", "Label"}));
  doc_ = host::test::NewDocument();  // the fixture's document went with the shutdown
  // db_ has to change together with doc_, since it pointed into the document that is gone.
  db_ = doc_.GetDataBase();
}

TEST_F(PresetOpsTest, DuplicatesAndCopiesTakeTheFirstFreeName) {
  ASSERT_EQ(AddCounted(ws_, "Label copy"), kSuccess);
  // Without a given name the duplicate asks for "Label copy". That is taken, so the first number
  // is tried and it becomes "Label copy 1". With a given name, "Other" is used as it stands the
  // first time and becomes "Other 1" the second.
  ASSERT_EQ(PresetUtils()->DuplicatePreset(ws_, Preset(ws_, "Label"), nullptr), kSuccess);
  const PMString other("Other");
  ASSERT_EQ(PresetUtils()->DuplicatePreset(ws_, Preset(ws_, "Label"), &other), kSuccess);
  ASSERT_EQ(PresetUtils()->DuplicatePreset(ws_, Preset(ws_, "Label"), &other), kSuccess);
  EXPECT_EQ(Names(ws_), (std::vector<std::string>{"Label", "Label copy", "Label copy 1", "Other", "Other 1"}));
  // The "Label copy" added by hand holds "1", so "5" shows that the duplicate took its values from
  // "Label".
  EXPECT_EQ(Value(Preset(ws_, "Label copy 1"), 1), "5");

  // A copy from another document whose "Label" and "Label copy" are taken
  // becomes "Label copy 2", and its colour lands on it, not on a namesake.
  UIDRef second = host::test::NewDocument();
  InterfacePtr<IWorkspace> target = WorkspaceOf(second);
  ASSERT_EQ(AddCounted(target, "Label", "1"), kSuccess);
  ASSERT_EQ(AddCounted(target, "Label copy", "2"), kSuccess);
  ASSERT_EQ(AddCounted(target, "Label copy 1", "3"), kSuccess);
  // The namesake's colour is noted before the copy, to be compared once the copy has set its own.
  const UID untouched = Preset(target, "Label copy")->GetColorUID(3);
  ASSERT_EQ(PresetUtils()->CopyPreset(Ref("Label"), ws_, target, 0), kSuccess);
  EXPECT_EQ(Names(target), (std::vector<std::string>{"Label", "Label copy", "Label copy 1", "Label copy 2"}));
  InterfacePtr<ITslMgrPreset> copy = Preset(target, "Label copy 2");
  EXPECT_EQ(Value(copy, 1), "5");
  EXPECT_EQ(copy->GetColorUID(3), Utils<ISwatchUtils>()->FindSwatch(second.GetDataBase(), PMString("Spot Red")));
  EXPECT_EQ(Preset(target, "Label copy")->GetColorUID(3), untouched);
  // Replacing leaves one preset of the name: the copy.
  ASSERT_EQ(PresetUtils()->CopyPreset(Ref("Label"), ws_, target, 1), kSuccess);
  EXPECT_EQ(Names(target), (std::vector<std::string>{"Label", "Label copy", "Label copy 1", "Label copy 2"}));
  // The target's own "Label" held "1" until now, so "5" shows that the copy took its place, while
  // the list of names stayed the same.
  EXPECT_EQ(Value(Preset(target, "Label"), 1), "5");
}

TEST_F(PresetOpsTest, DuplicateFailsWhenEveryNumberIsTaken) {
  InterfacePtr<IWorkspace> defaults = Defaults();  // no undo: quicker to fill
  ASSERT_EQ(AddCounted(defaults, "X"), kSuccess);
  // With "X" itself this takes 999 names, "X" and "X 1" to "X 998". The search for a free name
  // must give up after 998, so this loop has to follow if that limit moves.
  for (int n = 1; n <= 998; ++n) ASSERT_EQ(AddCounted(defaults, ("X " + std::to_string(n)).c_str()), kSuccess);
  const PMString base("X");
  EXPECT_EQ(PresetUtils()->DuplicatePreset(defaults, Preset(defaults, "X"), &base), kFailure);
  // The failed duplicate must leave no entry behind, not even one under a clashing name.
  EXPECT_EQ(PresetUtils()->GetNumberOfPresets(defaults), 999);
}

TEST_F(PresetOpsTest, CopiedColoursReferToTheTargetsSwatches) {
  UIDRef second = host::test::NewDocument();
  InterfacePtr<IWorkspace> target = WorkspaceOf(second);
  IDataBase* targetDb = second.GetDataBase();
  Utils<ISwatchUtils> swatches;
  host::ScriptedAlerts alerts;
  ASSERT_EQ(PresetUtils()->CopyPreset(Ref("Label"), ws_, target, 0), kSuccess);
  // The swatch is found by name in the target. Comparing its UID with spot_ would say nothing, as
  // the two belong to different databases.
  const UID copied = swatches->FindSwatch(targetDb, PMString("Spot Red"));
  ASSERT_NE(copied, kInvalidUID);
  // A process colour of the same name would satisfy the lookup above, so the kind of the swatch is
  // checked as well.
  EXPECT_TRUE(swatches->IsSpotColor(UIDRef(targetDb, copied)));
  EXPECT_EQ(Preset(target, "Label")->GetColorUID(3), copied);
  EXPECT_EQ(Value(Preset(target, "Label"), 3), kSpotColour);
  EXPECT_EQ(alerts.Alerts().size(), 0u);
  EXPECT_EQ(Preset(ws_, "Label")->GetColorUID(3), spot_);  // the source is unchanged

  // "None" is the target's own "None"; a swatch the source no longer has becomes the default, and the user is told.
  const UID none = swatches->GetNoneSwatchUID(db_);
  const UID gone = AddSpot(doc_);
  // The value column shows when the parameter text is rewritten. "None" has a counterpart in the
  // target, so its preset keeps the spot text it was given; "Gone" falls back to the default
  // swatch, so its text becomes that of the default.
  struct Case {
    const char* name;
    UID swatch;
    UID copied;
    size_t warnings;
    const char* value;
  } cases[] = {{"None", none, swatches->GetNoneSwatchUID(targetDb), 0, kSpotColour},
               {"Gone", gone, swatches->GetDefaultSwatchUID(targetDb), 1, "0 0 0 1 setcmykcolor"}};
  for (const Case& c : cases) {
    ASSERT_EQ(AddCounted(ws_, c.name), kSuccess);
    ASSERT_EQ(PresetUtils()->SetParam(Ref(c.name), 3, PMString(kSpotColour), &c.swatch), kSuccess);
  }
  // The swatch goes after the presets are set up, so that SetParam still receives an existing one.
  // "Gone" is then left with a UID that has no object behind it.
  db_->DeleteUID(gone);
  for (const Case& c : cases) {
    alerts.Clear();
    ASSERT_EQ(PresetUtils()->CopyPreset(Ref(c.name), ws_, target, 0), kSuccess) << c.name;
    EXPECT_EQ(alerts.Count(AlertRecord::kWarning), c.warnings) << c.name;
    if (c.warnings) {
      // The warning has to name the preset concerned, so that the user knows which colour was
      // changed.
      EXPECT_NE(alerts.Alerts().front().message.find(c.name), std::string::npos) << alerts.Alerts().front().message;
    }
    EXPECT_EQ(Preset(target, c.name)->GetColorUID(3), c.copied) << c.name;
    EXPECT_EQ(Value(Preset(target, c.name), 3), c.value) << c.name;
  }

  // Saved and opened again, every colour of every preset is a swatch of that document.
  const IDFile file = folders_ / "target.tsl";
  ASSERT_TRUE(host::SaveDocument(second, file));
  ASSERT_EQ(host::CloseDocument(second), kSuccess);
  UIDRef reopened;
  ASSERT_TRUE(host::OpenDocument(file, &reopened));
  ASSERT_NE(reopened, UIDRef::gNull);
  InterfacePtr<IWorkspace> again = WorkspaceOf(reopened);
  // The three are "Label", "None" and "Gone", one from each copy made above.
  ASSERT_EQ(PresetUtils()->GetNumberOfPresets(again), 3);
  for (int i = 0; i < 3; ++i) {
    InterfacePtr<ITslMgrPreset> p(reopened.GetDataBase(), PresetUtils()->GetPresetUID(again, i), IID_ITSLMGRPRESET);
    ASSERT_TRUE(p);
    EXPECT_TRUE(reopened.GetDataBase()->IsValidUID(p->GetColorUID(3))) << p->GetPresetName().GetUTF8String();
  }
}

TEST_F(PresetOpsTest, FailuresAreReportedAndChangeNothing) {
  // The pattern itself is valid, so the first two cases can fail only for the missing workspace or
  // the missing name.
  const TslMgrPatternData pattern = *NewPattern(kCountedPattern)->Get();
  const int32 steps = UndoSteps();
  struct Case {
    const char* what;
    std::function<ErrorCode()> run;
  } cases[] = {
      {"add without a workspace", [&] { return PresetUtils()->CreatePreset(nullptr, PMString("A"), pattern, 0); }},
      {"add without a name", [&] { return PresetUtils()->CreatePreset(ws_, PMString(), pattern, 0); }},
      {"add of an unknown pattern",
       [&] { return PresetUtils()->CreatePreset(ws_, PMString("A"), PMString("fake.Unknown"), 0); }},
      {"a refused value with a colour",
       [&] { return PresetUtils()->SetParam(Ref("Label"), 1, PMString("abc"), &spot_); }},
      {"a parameter the pattern lacks",
       [&] { return PresetUtils()->SetParam(ws_, PMString("Label"), PMString("p.None"), PMString("1")); }},
      {"delete of a name no preset has", [&] { return PresetUtils()->DeletePreset(ws_, PMString("Nobody")); }},
      {"delete of an object the table does not list",
       [&] { return PresetUtils()->DeletePreset(ws_, ::GetUIDRef(ws_)); }},
      {"replace an invalid colour",
       [&] { return PresetUtils()->ReplaceColor(::GetUIDRef(ws_), kInvalidUID, spot_); }},
      {"replace with an invalid colour",
       [&] { return PresetUtils()->ReplaceColor(::GetUIDRef(ws_), spot_, kInvalidUID); }},
  };
  // Saved once before the loop and not per case, so a change left by one case would show up in
  // those after it too.
  const std::vector<char> before = Saved(doc_, "before.tsl");
  for (const Case& c : cases) {
    EXPECT_EQ(Clear(c.run()), kFailure) << c.what;
    EXPECT_EQ(host::CommandDepth(), 0) << c.what;  // no sequence left open
    EXPECT_EQ(UndoSteps(), steps) << c.what;
    EXPECT_EQ(Saved(doc_, "after.tsl"), before) << c.what;
  }
  // The value is checked before the swatch is taken: a refused one leaves both.
  EXPECT_EQ(Value(Preset(ws_, "Label"), 1), "5");
  EXPECT_EQ(Preset(ws_, "Label")->GetColorUID(1), kInvalidUID);
}

// A delete command that meets something other than a preset of the table deletes nothing.
TEST_F(PresetOpsTest, DeleteCommandFailingMidwayDeletesNothing) {
  UIDRef frame = Frame(0);
  const UIDRef label = Ref("Label");
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTslMgrDeletePresetCmdBoss));
  InterfacePtr<IUIDListData> doomed(cmd, IID_IUIDLISTDATA);
  ASSERT_TRUE(doomed);
  // The preset comes first and the frame second. A command that deleted as it went would have
  // removed "Label" before meeting the frame, which is what the checks below would catch.
  doomed->Set(UIDList(db_, {label.GetUID(), frame.GetUID()}));
  // The command's item list carries the workspace whose table is changed; the objects to delete
  // travel in the separate UID list.
  cmd->SetItemList(UIDList(::GetUIDRef(ws_)));
  EXPECT_EQ(Clear(CmdUtils::ProcessCommand(cmd)), kFailure);
  EXPECT_TRUE(db_->IsValidUID(label.GetUID()));
  EXPECT_TRUE(db_->IsValidUID(frame.GetUID()));
  EXPECT_EQ(Names(ws_), std::vector<std::string>{"Label"});
}

TEST_F(PresetOpsTest, RenamingAndRepatterningTellTheUserWhatWasRefused) {
  ASSERT_EQ(AddCounted(ws_, "Other"), kSuccess);
  host::ScriptedAlerts alerts;
  // A preset's own name must not count as taken by another, so this succeeds without an alert, as
  // does the change of case below.
  EXPECT_EQ(PresetUtils()->SetPresetName(Ref("Label"), PMString("Label")), kSuccess);
  EXPECT_EQ(PresetUtils()->SetPresetName(Ref("Label"), PMString("label")), kSuccess);  // only the case differs
  EXPECT_EQ(PresetUtils()->SetPresetName(Ref("Other"), PMString("aaa")), kSuccess);     // sorts first now
  EXPECT_EQ(Names(ws_), (std::vector<std::string>{"aaa", "label"}));
  EXPECT_EQ(alerts.Alerts().size(), 0u);

  // "label" belongs to the other preset and the second name is empty, so each call is refused with
  // one error alert, two in all.
  EXPECT_EQ(PresetUtils()->SetPresetName(Ref("aaa"), PMString("label")), kFailure);
  EXPECT_EQ(PresetUtils()->SetPresetName(Ref("aaa"), PMString()), kFailure);
  EXPECT_EQ(alerts.Count(AlertRecord::kError), 2u);
  EXPECT_EQ(Names(ws_), (std::vector<std::string>{"aaa", "label"}));

  alerts.Clear();
  EXPECT_EQ(PresetUtils()->SetPresetPattern(Ref("label"), PMString("fake.Unknown")), kFailure);
  ASSERT_EQ(alerts.Count(AlertRecord::kError), 1u);
  EXPECT_NE(alerts.Alerts()[0].message.find("fake.Unknown"), std::string::npos);
  // The unknown pattern must be refused before anything is reset: both the old pattern and the
  // value "5" are still there.
  EXPECT_EQ(Preset(ws_, "label")->GetPatternName().GetUTF8String(), kCountedPattern);
  EXPECT_EQ(Value(Preset(ws_, "label"), 1), "5");
  EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);  // no second alert follows

  ASSERT_EQ(PresetUtils()->SetPresetPattern(Ref("label"), PMString(kSecondPattern)), kSuccess);
  EXPECT_EQ(Value(Preset(ws_, "label"), 1), "1");  // the pattern's defaults
}

TEST_F(PresetOpsTest, ReplacingAColourReachesEveryPresetThatUsesIt) {
  ASSERT_EQ(AddCounted(ws_, "Plain"), kSuccess);
  ASSERT_EQ(PresetUtils()->SetParam(Ref("Plain"), 3, PMString(kSpotColour), &spot_), kSuccess);
  ASSERT_EQ(AddCounted(ws_, "Black"), kSuccess);
  // This preset uses the default swatch and not spot_, so it serves as the one the replacement
  // must pass by.
  const UID black = Preset(ws_, "Black")->GetColorUID(3);
  const UID blue = host::test::AddSwatch(doc_, host::SwatchSpec{PMString("Blue", PMString::kNotTranslatable),
                                                                kPMCsCMYK, {1, 0.5, 0, 0}, kFalse, -1});
  ASSERT_EQ(PresetUtils()->ReplaceColor(::GetUIDRef(ws_), spot_, blue), kSuccess);
  for (const char* name : {"Label", "Plain"}) {
    EXPECT_EQ(Preset(ws_, name)->GetColorUID(3), blue) << name;
    // The text is rewritten along with the UID. Blue is a process colour of 1, 0.5, 0 and 0, so
    // the spot operators of kSpotColour give way to a plain setcmykcolor.
    EXPECT_EQ(Value(Preset(ws_, name), 3), "1 0.5 0 0 setcmykcolor") << name;
  }
  EXPECT_EQ(Preset(ws_, "Black")->GetColorUID(3), black);
}

TEST_F(PresetOpsTest, SuiteAppliesAPresetToEverySelectedFrame) {
  // The second frame gets an explicit size, 80 wide, which the width check at the end relies on.
  UIDRef a = Frame(0), b = Frame(200, 0, 80, 40);
  host::test::SelectFrames(UIDList(db_, {a.GetUID(), b.GetUID()}));
  // The counts are reset after the frames are made and selected, so the 2 expected below is one
  // modification for each frame.
  Control()->ResetCounts();
  ASSERT_EQ(Suite()->PatternSelectionWithPreset(Preset(ws_, "Label"), kFalse), kSuccess);
  for (const UIDRef& f : {a, b}) {
    EXPECT_EQ(NameOf(f), kCountedPattern);
    EXPECT_EQ(ValueOf(f, 1), "5");
    EXPECT_EQ(DataOf(f)->GetColorUID(3), spot_);
    // The preset's "5" must reach the drawn artwork and not just the data stored on the frame.
    EXPECT_NE(ArtworkOf(f).find("(5 ) pop"), std::string::npos);
  }
  EXPECT_EQ(Control()->Modifications(), 2);
  EXPECT_EQ(*DataOf(b)->Get()->GetWidth(), 80.0);  // each frame measured
}

// A new document takes every application preset; a swatch it already has by
// name and colour is used, not copied again, and "None" stays "None".
TEST_F(PresetOpsTest, NewDocumentsTakeTheApplicationPresetsWithoutDuplicateSwatches) {
  InterfacePtr<IWorkspace> defaults = Defaults();
  IDataBase* appDb = defaults->GetDataBase();
  Utils<ISwatchUtils> swatches;
  // AddSpot takes a document, which the defaults are not, so the swatch is made straight in their
  // database.
  const UID appSpot = host::NewSwatch(
      appDb, host::SwatchSpec{PMString("Spot Red", PMString::kNotTranslatable), kPMCsCMYK, {0, 1, 1, 0}, kTrue, -1});
  const UID appNone = swatches->GetNoneSwatchUID(appDb);
  for (const char* name : {"Black 1", "Black 2", "Black 3", "Spot 1", "Spot 2", "Nothing"})
    ASSERT_EQ(AddCounted(defaults, name), kSuccess);
  // Two presets share one swatch, so copying the second has to find the swatch that came with the
  // first.
  for (const char* name : {"Spot 1", "Spot 2"})
    ASSERT_EQ(PresetUtils()->SetParam(Ref(name, defaults), 3, PMString(kSpotColour), &appSpot), kSuccess);
  ASSERT_EQ(PresetUtils()->SetParam(Ref("Nothing", defaults), 3, PMString("0 0 0 0 setcmykcolor"), &appNone),
            kSuccess);

  // Lists every entry in order, repeats included, so a swatch copied twice shows up as an extra
  // name.
  auto swatchNames = [&](IDataBase* db) {
    InterfacePtr<ISwatchList> list(swatches->QuerySwatchList(db));
    std::vector<std::string> names;
    for (int32 i = 0; i < list->GetSwatchCount(); ++i)
      names.push_back(swatches->GetSwatchName(UIDRef(db, list->GetNthSwatchUID(i))).GetUTF8String());
    return names;
  };
  host::ScriptedAlerts alerts;
  // The second round shows that making a document leaves the defaults as they were: both documents
  // must come out alike.
  for (int round = 0; round < 2; ++round) {
    UIDRef fresh = host::test::NewDocument();
    IDataBase* db = fresh.GetDataBase();
    InterfacePtr<IWorkspace> ws = WorkspaceOf(fresh);
    // Six presets bring a single new swatch. The three blacks and "Nothing" use the "Black" and
    // "None" the document has of its own.
    EXPECT_EQ(swatchNames(db), (std::vector<std::string>{"None", "Black", "Spot Red"}));
    ASSERT_EQ(PresetUtils()->GetNumberOfPresets(ws), 6);
    const UID spot = swatches->FindSwatch(db, PMString("Spot Red"));
    // The blacks keep the text they were created with, down to its trailing space. The text
    // written when a colour falls back to the default, as for "Gone" in the earlier test, has no
    // such space, so the space shows that the value was carried over and not rebuilt.
    struct Expect {
      const char* name;
      UID swatch;
      const char* value;
    } const expected[] = {{"Black 1", swatches->GetDefaultSwatchUID(db), "0 0 0 1 setcmykcolor "},
                          {"Black 3", swatches->GetDefaultSwatchUID(db), "0 0 0 1 setcmykcolor "},
                          {"Spot 2", spot, kSpotColour},
                          {"Nothing", swatches->GetNoneSwatchUID(db), "0 0 0 0 setcmykcolor"}};
    for (const Expect& e : expected) {
      EXPECT_EQ(Preset(ws, e.name)->GetColorUID(3), e.swatch) << e.name;
      EXPECT_EQ(Value(Preset(ws, e.name), 3), e.value) << e.name;
    }
    // The pointer is released first so that it does not outlive the document it belongs to.
    ws.reset();
    ASSERT_EQ(host::CloseDocument(fresh), kSuccess);
  }
  // A swatch that could not be matched would have raised a warning, so none may appear in either
  // round.
  EXPECT_EQ(alerts.Alerts().size(), 0u);
}

}  // namespace
}  // namespace presettest
