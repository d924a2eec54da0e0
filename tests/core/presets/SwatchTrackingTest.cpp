// Swatch tracking and the document responder on real documents: deleting and
// editing a swatch reaches the frames and presets that use it, inside the
// user's own command; an opened document is tracked, and an interchange
// opening regenerates its patterns.
#include <fstream>
#include <sstream>

#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrPrivateUtils.h"
#include "tests/core/presets/PresetEnvironment.h"
#include "tests/harness/Harness.h"
#include "host/commands/CmdUtils.h"
#include "host/commands/ICommandData.h"
#include "host/model/DataBase.h"
#include "host/model/DocSignals.h"
#include "host/model/ISwatch.h"
#include "host/commands/SwatchCommands.h"

namespace presettest {
namespace {

using host::AlertRecord;

constexpr const char* kSpotColour = "0 1 1 0 (Spot Red) findcmykcustomcolor 1 setcustomcolor";
constexpr const char* kBlueColour = "1 0.5 0 0 setcmykcolor";

// The object of a signal that asks responders to pass it over.
class SkipQuery : public IBoolData {
 public:
  IPMUnknown* QueryInterface(PMIID iid) const override {
    return iid == IID_ISIGNALSKIPQUERY ? const_cast<SkipQuery*>(this) : nullptr;
  }
  void AddRef() const override {}
  void Release() const override {}
  void Set(bool16) override {}
  bool16 GetBool() const override { return kTrue; }
};

class SwatchTrackingTest : public PresetTest {
 protected:
  void SetUp() override {
    PresetTest::SetUp();
    spot_ = host::test::AddSwatch(doc_, host::SwatchSpec{PMString("Spot Red", PMString::kNotTranslatable), kPMCsCMYK,
                                                         {0, 1, 1, 0}, kTrue, -1});
    blue_ = host::test::AddSwatch(doc_, host::SwatchSpec{PMString("Blue", PMString::kNotTranslatable), kPMCsCMYK,
                                                         {1, 0.5, 0, 0}, kFalse, -1});
  }
  // Frames of the counted pattern whose colour is the spot swatch.
  std::vector<UIDRef> SpotFrames(int count) {
    std::vector<UIDRef> frames;
    for (int i = 0; i < count; ++i) {
      frames.push_back(Frame(200 * i));
      EXPECT_EQ(Apply(UIDList(frames.back()), kCountedPattern), kSuccess);
      host::test::SelectFrames(UIDList(frames.back()));
      EXPECT_EQ(Suite()->SetParamSelection(ITslMgrData::kColorParam, 3, PMString(kSpotColour), nullptr, &spot_),
                kSuccess);
      ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    }
    return frames;
  }
  static UIDRef WorkspaceRef(const UIDRef& doc) { return ::GetUIDRef(WorkspaceOf(doc)); }
  // The user's swatch commands.
  static ErrorCode DeleteSwatch(const UIDRef& doc, UID swatch, UID replacement) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kDeleteSwatchCmdBoss));
    InterfacePtr<IUIDData>(cmd, IID_IUIDDATA)->Set(WorkspaceRef(doc));
    InterfacePtr<ISwatchReplacementData>(cmd, IID_ISWATCHREPLACEMENTDATA)->Set(replacement);
    cmd->SetItemList(UIDList(UIDRef(doc.GetDataBase(), swatch)));
    return CmdUtils::ProcessCommand(cmd);
  }
  static ErrorCode EditSwatch(const UIDRef& doc, UID swatch, std::vector<PMReal> cmyk, int32 space = kPMCsCMYK) {
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kEditSwatchCmdBoss));
    InterfacePtr<IUIDData>(cmd, IID_IUIDDATA)->Set(WorkspaceRef(doc));
    InterfacePtr<IColorData>(cmd, IID_ICOLORDATA)->SetColorData(space, cmyk);
    InterfacePtr<ITintData>(cmd, IID_ITINTDATA)->SetTint(-1);
    cmd->SetItemList(UIDList(UIDRef(doc.GetDataBase(), swatch)));
    return CmdUtils::ProcessCommand(cmd);
  }
  // Which of the four inks the frame's artwork puts on the page, as Ghostscript's inkcov device sees it.
  std::vector<bool> InksOf(const UIDRef& frame) {
    const std::filesystem::path eps = folders_ / "ink.eps";
    std::ofstream(eps, std::ios::binary) << ArtworkOf(frame);
    auto r = harness::RunProgram({"gs", "-q", "-dSAFER", "-dNOPAUSE", "-dBATCH", "-sDEVICE=inkcov", "-o", "-",
                                  eps.string(), "-c", "showpage"});  // an EPS shows no page of its own
    std::istringstream in(r.output);
    std::vector<bool> inks;
    double v = 0;
    for (int i = 0; i < 4 && in >> v; ++i) inks.push_back(v > 0);
    return inks;
  }
  UID spot_ = kInvalidUID, blue_ = kInvalidUID;
};

TEST_F(SwatchTrackingTest, DeletingASwatchReplacesItInFramesAndPresetsInOneUndoStep) {
  std::vector<UIDRef> frames = SpotFrames(3);
  // The third one's artwork was unembedded by the user: its content stays.
  InterfacePtr<ICommand> unlink(CmdUtils::CreateCommand(kTslMgrSetIsLinkedToPatternCmdBoss));
  InterfacePtr<IBoolData>(unlink, IID_IBOOLDATA)->Set(kFalse);
  unlink->SetItemList(UIDList(frames[2]));
  ASSERT_EQ(CmdUtils::ProcessCommand(unlink), kSuccess);
  const std::string unembedded = ArtworkOf(frames[2]);
  InterfacePtr<IWorkspace> ws = WorkspaceOf(doc_);
  ASSERT_EQ(AddCounted(ws, "Label"), kSuccess);
  ASSERT_EQ(PresetUtils()->SetParam(PresetUtils()->GetPresetUIDRef(ws, PMString("Label")), 3, PMString(kSpotColour),
                                    &spot_),
            kSuccess);
  EXPECT_EQ(InksOf(frames[0]), (std::vector<bool>{false, true, true, false}));

  const std::vector<char> before = Saved(doc_, "before.tsl");
  const int32 steps = UndoSteps();
  Control()->ResetCounts();
  host::ScriptedAlerts alerts;
  ASSERT_EQ(DeleteSwatch(doc_, spot_, blue_), kSuccess);
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_EQ(Control()->Modifications(), 2);  // the two linked frames
  for (const UIDRef& f : frames) {
    EXPECT_EQ(DataOf(f)->GetColorUID(3), blue_);
    EXPECT_EQ(ValueOf(f, 3), kBlueColour);
  }
  for (int i : {0, 1}) {
    EXPECT_NE(ArtworkOf(frames[i]).find(kBlueColour), std::string::npos);
    EXPECT_EQ(InksOf(frames[i]), (std::vector<bool>{true, true, false, false}));
  }
  EXPECT_EQ(ArtworkOf(frames[2]), unembedded);
  InterfacePtr<ITslMgrPreset> preset = Preset(ws, "Label");
  EXPECT_EQ(preset->GetColorUID(3), blue_);
  EXPECT_EQ(Value(preset, 3), kBlueColour);
  EXPECT_EQ(alerts.Alerts().size(), 0u);

  ASSERT_EQ(host::GetUndoHistory(db_)->Undo(), kSuccess);
  EXPECT_EQ(Saved(doc_, "undone.tsl"), before);
  EXPECT_TRUE(db_->IsValidUID(spot_));
}

TEST_F(SwatchTrackingTest, EditingASwatchRegeneratesTheOthersWhenOneFrameFails) {
  std::vector<UIDRef> frames = SpotFrames(3);
  const std::string failing = ArtworkOf(frames[1]);
  const int32 steps = UndoSteps();
  Control()->ResetCounts();
  Control()->RefuseCall(2);
  host::ScriptedAlerts alerts;
  ASSERT_EQ(EditSwatch(doc_, spot_, {1, 0.5, 0, 0}), kSuccess);  // the user's edit stands
  EXPECT_EQ(UndoSteps(), steps + 1);
  EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
  EXPECT_EQ(Control()->Modifications(), 3);
  EXPECT_EQ(alerts.Count(AlertRecord::kWarning), 1u);  // the failure, once
  EXPECT_EQ(InterfacePtr<IColorData>(db_, spot_, IID_ICOLORDATA)->GetColorData()[0], 1.0);
  const std::string edited = "1 0.5 0 0 (Spot Red) findcmykcustomcolor 1 setcustomcolor";
  for (int i : {0, 2}) {
    EXPECT_EQ(ValueOf(frames[i], 3), edited);
    EXPECT_EQ(InksOf(frames[i]), (std::vector<bool>{true, true, false, false}));
  }
  EXPECT_EQ(ArtworkOf(frames[1]), failing);  // its old artwork, with the new value stored
  EXPECT_EQ(ValueOf(frames[1], 3), edited);
}

TEST_F(SwatchTrackingTest, OpenedDocumentsAreTrackedAndInterchangeOpeningsRegenerate) {
  std::vector<UIDRef> frames = SpotFrames(2);
  const std::vector<UID> uids = {frames[0].GetUID(), frames[1].GetUID()};
  const IDFile file = folders_ / "tracked.tsl";
  ASSERT_TRUE(host::SaveDocument(doc_, file));
  ASSERT_EQ(host::CloseDocument(doc_), kSuccess);
  ASSERT_TRUE(host::OpenDocument(file, &doc_));
  ASSERT_NE(doc_, UIDRef::gNull);
  db_ = doc_.GetDataBase();

  Control()->ResetCounts();
  ASSERT_EQ(EditSwatch(doc_, spot_, {0, 0, 1, 0}), kSuccess);
  EXPECT_EQ(Control()->Modifications(), 2);
  for (UID uid : uids) EXPECT_EQ(InksOf(UIDRef(db_, uid)), (std::vector<bool>{false, false, true, false}));

  // During an interchange import script access sets the flag; after the opening every pattern is made again, once.
  Control()->ResetCounts();
  ASSERT_EQ(Utils<ITslMgrPrivateUtils>()->SetAfterDocResponderINXState(1), kSuccess);
  host::SendDocumentSignal(kAfterOpenDocSignalResponderService, doc_);
  EXPECT_EQ(Control()->Modifications(), 2);
  host::SendDocumentSignal(kAfterOpenDocSignalResponderService, doc_);
  EXPECT_EQ(Control()->Modifications(), 2);  // the flag was cleared

  // A signal whose object answers yes to the skip query changes nothing.
  Control()->ResetCounts();
  ASSERT_EQ(Utils<ITslMgrPrivateUtils>()->SetAfterDocResponderINXState(1), kSuccess);
  SkipQuery skip;
  host::SendDocumentSignal(kAfterOpenDocSignalResponderService, doc_, &skip);
  EXPECT_EQ(Control()->Modifications(), 0);
  ASSERT_EQ(Utils<ITslMgrPrivateUtils>()->SetAfterDocResponderINXState(0), kSuccess);

  // Before closing, tracking stops: an edit then leaves the frames alone.
  host::SendDocumentSignal(kBeforeCloseDocSignalResponderService, doc_);
  ASSERT_EQ(EditSwatch(doc_, spot_, {0, 1, 0, 0}), kSuccess);
  EXPECT_EQ(Control()->Modifications(), 0);
}

TEST_F(SwatchTrackingTest, DefaultsSwatchDeletionReachesTheApplicationPresets) {
  InterfacePtr<IWorkspace> defaults = Defaults();
  IDataBase* appDb = defaults->GetDataBase();
  const UIDRef appRoot(appDb, appDb->GetRootUID());
  const UID green = host::NewSwatch(appDb, host::SwatchSpec{PMString("Green", PMString::kNotTranslatable),
                                                             kPMCsCMYK, {1, 0, 1, 0}, kFalse, -1});
  ASSERT_EQ(AddCounted(defaults, "App"), kSuccess);
  ASSERT_EQ(PresetUtils()->SetParam(PresetUtils()->GetPresetUIDRef(defaults, PMString("App")), 3,
                                    PMString("1 0 1 0 setcmykcolor"), &green),
            kSuccess);
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kDeleteSwatchCmdBoss));
  InterfacePtr<IUIDData>(cmd, IID_IUIDDATA)->Set(appRoot);
  InterfacePtr<ISwatchReplacementData>(cmd, IID_ISWATCHREPLACEMENTDATA)->Set(kInvalidUID);  // the default swatch
  cmd->SetItemList(UIDList(UIDRef(appDb, green)));
  ASSERT_EQ(CmdUtils::ProcessCommand(cmd), kSuccess);
  InterfacePtr<ITslMgrPreset> preset = Preset(defaults, "App");
  EXPECT_EQ(preset->GetColorUID(3), Utils<ISwatchUtils>()->GetDefaultSwatchUID(appDb));
  EXPECT_EQ(Value(preset, 3), "0 0 0 1 setcmykcolor");
}

struct ReplacementCase {
  const char* what;
  int32 space;
  std::vector<PMReal> components;
  const char* colour;  // what frames and presets draw with afterwards
  size_t warnings;
};
void PrintTo(const ReplacementCase& c, std::ostream* os) { *os << c.what; }

class SwatchReplacementTest : public SwatchTrackingTest, public ::testing::WithParamInterface<ReplacementCase> {
 protected:
  // A frame and a preset whose colour is the spot swatch.
  void SetUp() override {
    SwatchTrackingTest::SetUp();
    frame_ = SpotFrames(1)[0];
    ws_ = WorkspaceOf(doc_);
    ASSERT_EQ(AddCounted(ws_, "Label"), kSuccess);
    ASSERT_EQ(PresetUtils()->SetParam(PresetUtils()->GetPresetUIDRef(ws_, PMString("Label")), 3,
                                      PMString(kSpotColour), &spot_),
              kSuccess);
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
  }
  void TearDown() override {
    ws_.reset();
    SwatchTrackingTest::TearDown();
  }
  // The frame's and the preset's swatch and colour text, each swatch checked to be one of the document's.
  void ExpectBoth(UID swatch, const std::string& colour) {
    InterfacePtr<ITslMgrPreset> preset = Preset(ws_, "Label");
    EXPECT_EQ(DataOf(frame_)->GetColorUID(3), swatch);
    EXPECT_EQ(ValueOf(frame_, 3), colour);
    EXPECT_EQ(preset->GetColorUID(3), swatch);
    EXPECT_EQ(Value(preset, 3), colour);
    EXPECT_TRUE(InterfacePtr<IRenderingObject>(db_, swatch, IID_IRENDERINGOBJECT));
  }
  UIDRef frame_;
  InterfacePtr<IWorkspace> ws_;
};

// A deleted swatch never stays named: frames and presets take the
// replacement; one of no colour a pattern can draw leaves them their colour,
// and the user is told.
TEST_P(SwatchReplacementTest, DeletedSwatchIsReplacedEverywhere) {
  const ReplacementCase& c = GetParam();
  const UID replacement = host::test::AddSwatch(
      doc_, host::SwatchSpec{PMString("Replacement", PMString::kNotTranslatable), c.space, c.components, kFalse, -1});
  host::ScriptedAlerts alerts;
  ASSERT_EQ(DeleteSwatch(doc_, spot_, replacement), kSuccess);
  EXPECT_FALSE(db_->IsValidUID(spot_));
  ExpectBoth(replacement, c.colour);
  EXPECT_EQ(alerts.Count(AlertRecord::kWarningDontShowAgain), c.warnings);
  EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
  // The preset, applied afterwards, draws with that colour too.
  const UIDRef later = Frame(400);
  host::test::SelectFrames(UIDList(later));
  ASSERT_EQ(Suite()->PatternSelectionWithPreset(Preset(ws_, "Label"), kFalse), kSuccess);
  EXPECT_EQ(ValueOf(later, 3), c.colour);
}

// An edited swatch keeps its place; a colour a pattern cannot draw leaves frames and presets their colour.
TEST_P(SwatchReplacementTest, EditedSwatchColourReachesFramesAndPresetsItCan) {
  const ReplacementCase& c = GetParam();
  host::ScriptedAlerts alerts;
  ASSERT_EQ(EditSwatch(doc_, spot_, c.components, c.space), kSuccess);
  const bool cmyk = c.space == kPMCsCMYK;
  ExpectBoth(spot_, cmyk ? "1 0.5 0 0 (Spot Red) findcmykcustomcolor 1 setcustomcolor" : kSpotColour);
  EXPECT_EQ(alerts.Count(AlertRecord::kWarningDontShowAgain), c.warnings);
}

const ReplacementCase kReplacements[] = {
    {"CMYK", kPMCsCMYK, {1, 0.5, 0, 0}, kBlueColour, 0},
    {"RGB", kPMCsRGB, {0, 0, 1}, kSpotColour, 2},  // the frame's warning and the presets'
    {"Lab", kPMCsLab, {0.5, 0.2, 0.3}, kSpotColour, 2},
};
INSTANTIATE_TEST_SUITE_P(Replacements, SwatchReplacementTest, ::testing::ValuesIn(kReplacements),
                         [](const auto& info) { return std::string(info.param.what); });

// One preset that refuses the new colour does not keep the next ones from it,
// and the refusal is reported.
TEST_F(SwatchTrackingTest, ReplacingGoesOnPastAPresetThatRefusesTheColour) {
  InterfacePtr<IWorkspace> ws = WorkspaceOf(doc_);
  // "A" takes colour texts of at most ten characters: the blue one is longer.
  TslMgrPatternData narrow = *NewPattern(kCountedPattern)->Get();
  const PMString black("0 0 0 1 setcmykcolor ", PMString::kNotTranslatable);
  const int32 maxChars = 10, minChars = 0;
  TslMgrParamInfo colour;
  colour.Set(PMString("p.Colour"), ITslMgrData::kColorParam, 3, &black, nullptr, nullptr, nullptr, nullptr, -40,
             &maxChars, &minChars);
  narrow.m_Params[2] = colour;
  ASSERT_EQ(narrow.SetParamColor(3, spot_), kSuccess);
  ASSERT_EQ(PresetUtils()->CreatePreset(ws, PMString("A", PMString::kNotTranslatable), narrow, 0), kSuccess);
  ASSERT_EQ(AddCounted(ws, "B"), kSuccess);
  const UIDRef b = PresetUtils()->GetPresetUIDRef(ws, PMString("B"));
  ASSERT_EQ(PresetUtils()->SetParam(b, 3, PMString(kSpotColour), &spot_), kSuccess);

  EXPECT_EQ(PresetUtils()->ReplaceColor(WorkspaceRef(doc_), spot_, blue_), kFailure);
  EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kSuccess);
  EXPECT_EQ(Preset(ws, "A")->GetColorUID(3), spot_);
  EXPECT_EQ(Preset(ws, "B")->GetColorUID(3), blue_);
  EXPECT_EQ(Value(Preset(ws, "B"), 3), kBlueColour);
}

}  // namespace
}  // namespace presettest
