// Applying a pattern to the selection, end to end on real documents: the
// content question, the frames of text and placed graphics, undo and redo,
// saving and reopening.
#include "contracts/ITslMgrData.h"
#include "tests/core/suite/SuiteEnvironment.h"
#include "contracts/ITslMgrPreset.h"
#include "host/interp/Interpreter.h"
#include "host/model/DataBase.h"

namespace suitetest {
namespace {

using host::AlertRecord;

// The flag starts as true, so a run that reports nothing counts as having no ink. A failed run
// gives false as well, besides failing the test.
bool HasInk(const std::string& eps) {
  PMRect bounds;
  bool empty = true;
  auto r = host::Interpreter::Instance().MeasureEPS(eps, &bounds, &empty);
  EXPECT_TRUE(r.ok) << r.errorName << " " << r.errorMessage;
  return r.ok && !empty;
}

TEST_F(SuiteTest, CrossesOnASelectedFrameUndoRedoSaveAndReopen) {
  UIDRef frame = Frame(0, 0, 144, 72);
  host::test::SelectFrames(UIDList(frame));
  host::ScriptedAlerts alerts;
  ASSERT_TRUE(Suite()->CanPatternSelection());  // an empty frame asks nothing
  // Counted before applying, so that building the frame and selecting it do not enter into the
  // comparison.
  const int32 steps = UndoSteps();
  ASSERT_EQ(Apply(UIDList(frame), kCrosses), kSuccess);
  EXPECT_EQ(alerts.Alerts().size(), 0u);
  EXPECT_EQ(UndoSteps(), steps + 1);  // one step for the whole application

  InterfacePtr<ITslMgrData> data = DataOf(frame);
  EXPECT_EQ(NameOf(frame), kCrosses);
  EXPECT_TRUE(data->IsPatternApplied());
  EXPECT_EQ(*data->Get()->GetWidth(), 144.0);  // an empty frame is measured
  EXPECT_EQ(*data->Get()->GetHeight(), 72.0);
  // The stored working text equals the template again; the filled-in values are found in the
  // artwork, not in the frame's data.
  EXPECT_EQ(data->Get()->m_WorkingText, data->Get()->m_Template);
  const std::string artwork = ArtworkOf(frame);
  EXPECT_NE(artwork.find("%%BoundingBox: 0 0 144.000 72.000"), std::string::npos);
  EXPECT_TRUE(HasInk(artwork));
  EXPECT_TRUE(Suite()->IsSelectionLinkedToPattern());
  EXPECT_TRUE(Suite()->IsSelectedPatternAvailable());

  host::UndoHistory* history = host::GetUndoHistory(db_);
  // A single undo has to take back the name, the applied mark and the placed artwork together,
  // which follows from the one step counted above.
  ASSERT_EQ(history->Undo(), kSuccess);
  EXPECT_EQ(NameOf(frame), "");
  EXPECT_FALSE(DataOf(frame)->IsPatternApplied());
  EXPECT_EQ(ContentOf(frame), kInvalidUID);
  ASSERT_EQ(history->Redo(), kSuccess);
  EXPECT_EQ(NameOf(frame), kCrosses);
  // Redo must bring back the very same EPS text, not just some artwork.
  EXPECT_EQ(ArtworkOf(frame), artwork);

  // The value is changed before saving, so that the 14 read after reopening has to come from the
  // file.
  ASSERT_EQ(Suite()->SetParamSelection(ITslMgrData::kMeasurementParam, 1, PMString("14"), nullptr, nullptr), kSuccess);
  const IDFile file = folders_ / "crosses.tsl";
  ASSERT_TRUE(host::SaveDocument(doc_, file));
  // Closing the document ends its database, so only the plain UID is carried over and joined with
  // the reopened database below.
  const UID frameUID = frame.GetUID();
  ASSERT_EQ(host::CloseDocument(doc_), kSuccess);
  UIDRef reopened;
  HostResult const opened = host::OpenDocument(file, &reopened);
  ASSERT_TRUE(opened) << opened.Text();
  UIDRef again(reopened.GetDataBase(), frameUID);
  EXPECT_EQ(NameOf(again), kCrosses);
  EXPECT_EQ(ValueOf(again, 1), "14");
  EXPECT_TRUE(DataOf(again)->IsPatternApplied());
  EXPECT_TRUE(HasInk(ArtworkOf(again)));
  EXPECT_FALSE(reopened.GetDataBase()->IsModified());  // current data is neither upgraded nor regenerated
}

// Which selections ask before their content is replaced; Cancel changes nothing.
TEST_F(SuiteTest, ContentQuestionIsAskedOnceAndCancelChangesNothing) {
  UIDRef photoA = Frame(0), photoB = Frame(200), patterned = Frame(400), empty = Frame(600);
  // Photos stand for content the user would lose. The pattern applied to the third frame is
  // content too, but can be made again, so it must not raise the question.
  host::test::AddPlacedGraphic(photoA, kImageItem, PMString("a.jpg"));
  host::test::AddPlacedGraphic(photoB, kImageItem, PMString("b.jpg"));
  ASSERT_EQ(Apply(UIDList(patterned), kLines), kSuccess);
  auto text = host::test::AddThreadedTextFrames(doc_, {PMRect(0, 100, 50, 150)}, PMString("story"));
  auto blank = host::test::AddThreadedTextFrames(doc_, {PMRect(100, 100, 150, 150)}, PMString());

  struct Case {
    const char* what;
    std::vector<UIDRef> frames;
    size_t questions;
  } cases[] = {
      {"two photos", {photoA, photoB}, 1},
      {"a text frame with text", {text[0]}, 1},
      {"an empty text frame", {blank[0]}, 0},
      {"a pattern's artwork", {patterned}, 0},
      {"an empty frame", {empty}, 0},
  };
  for (const Case& c : cases) {
    UIDList frames(db_);
    for (const UIDRef& f : c.frames) frames.Append(f.GetUID());
    host::test::SelectFrames(frames);
    // The scripted answer 2 cancels and 1 accepts. With cancel ready, the suite can return true
    // only when it did not ask, which is what the expectation below compares.
    host::ScriptedAlerts alerts({2});
    EXPECT_EQ(Suite()->CanPatternSelection(), c.questions == 0) << c.what;
    // Two photos still give one question, since it is asked for the selection and not for each
    // frame.
    EXPECT_EQ(alerts.Count(AlertRecord::kModal), c.questions) << c.what;
  }

  // The caller that is told to cancel does not apply: the photo stays.
  host::test::SelectFrames(UIDList(photoA));
  host::ScriptedAlerts cancel({2});
  const int32 steps = UndoSteps();
  // This is the order a caller has to keep: ask first, apply only on true. Applying is not stopped
  // by the earlier cancel itself.
  if (Suite()->CanPatternSelection()) Apply(UIDList(photoA), kCrosses);
  EXPECT_EQ(db_->GetClass(ContentOf(photoA)), kImageItem);
  EXPECT_EQ(NameOf(photoA), "");
  EXPECT_EQ(UndoSteps(), steps);
  // The same photo with the other answer returns true, so the refusal above came from the user and
  // not from the content.
  host::ScriptedAlerts ok({1});
  EXPECT_TRUE(Suite()->CanPatternSelection());
}

TEST_F(SuiteTest, TextCaretInTheThirdFrameStandsForTheStorysFirstFrame) {
  auto frames = host::test::AddThreadedTextFrames(
      doc_, {PMRect(0, 0, 50, 50), PMRect(100, 0, 150, 50), PMRect(200, 0, 250, 50)}, PMString("threaded story"));
  // The caret is in the last of three linked frames, so a suite that used the caret's own frame
  // would find frames[2] and fail here.
  host::test::SelectTextCaret(frames[2], 3);
  UIDRef found;
  ASSERT_EQ(Suite()->GetSelectionSplineItemRef(&found), kSuccess);
  EXPECT_EQ(found, frames[0]);
  EXPECT_TRUE(Suite()->IsSingleItemSelected());
  InterfacePtr<ITslMgrData> pattern = NewPattern(kCrosses);
  ASSERT_EQ(Suite()->PatternSelection(pattern, kFalse), kSuccess);
  EXPECT_EQ(NameOf(frames[0]), kCrosses);
  // The pattern belongs to the first frame alone; the rest of the thread stays without one.
  EXPECT_EQ(NameOf(frames[1]), "");
  EXPECT_EQ(NameOf(frames[2]), "");
  EXPECT_TRUE(DataOf(frames[0])->IsPatternApplied());
}

TEST_F(SuiteTest, NothingSelected) {
  host::DeselectAll();
  // With nothing to replace there is no question and the answer is true, so true does not promise
  // that applying will work: PatternSelection fails below.
  EXPECT_TRUE(Suite()->CanPatternSelection());
  EXPECT_FALSE(Suite()->IsSingleItemSelected());
  EXPECT_FALSE(Suite()->IsSelectionLinkedToPattern());
  EXPECT_FALSE(Suite()->CanGetSelectionPattern());
  // A made-up value shows whether the call writes to its argument on failure; it must leave it as
  // it was.
  UIDRef untouched(db_, 12345);
  EXPECT_EQ(Suite()->GetSelectionSplineItemRef(&untouched), kFailure);
  EXPECT_EQ(untouched, UIDRef(db_, 12345));
  InterfacePtr<ITslMgrData> pattern = NewPattern(kCrosses);
  EXPECT_EQ(Suite()->PatternSelection(pattern, kFalse), kFailure);
  EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kFailure);  // the caller clears it before its alert
}

// A selected graphic leads to its frame, and the frame's new artwork is selected
// afterwards; a selected frame stays selected.
TEST_F(SuiteTest, SelectedContentGetsTheNewArtworkSelected) {
  UIDRef a = Frame(0), b = Frame(200);
  ASSERT_EQ(Apply(UIDList(db_, {a.GetUID(), b.GetUID()}), kCrosses), kSuccess);
  // The old artwork's UID is kept to show afterwards that it was replaced and has left the
  // selection.
  const UID oldArtwork = ContentOf(a);
  // The selection is mixed on purpose: the content of frame a, but frame b itself. Both must get
  // the pattern, while only a's entry changes, from the old artwork to the new.
  host::SelectItems(UIDList(db_, {oldArtwork, b.GetUID()}));
  InterfacePtr<ITslMgrData> pattern = NewPattern(kLines);
  ASSERT_EQ(Suite()->PatternSelection(pattern, kTrue), kSuccess);
  EXPECT_EQ(NameOf(a), kLines);
  EXPECT_EQ(NameOf(b), kLines);
  EXPECT_NE(ContentOf(a), oldArtwork);
  UIDList selected = host::GetSelectedItems();
  EXPECT_TRUE(selected.Contains(ContentOf(a)));
  EXPECT_TRUE(selected.Contains(b.GetUID()));
  EXPECT_FALSE(selected.Contains(oldArtwork));
  TslMgrPatternData read;
  ASSERT_EQ(Suite()->GetSelectionPattern(read), kSuccess);
  EXPECT_EQ(read.GetName()->GetUTF8String(), kLines);
}

// Patterned frames keep their stored size unless the caller asks to replace
// their artwork, or one selected frame had no pattern yet.
TEST_F(SuiteTest, MeasuringFollowsReplaceAndFramesWithoutPattern) {
  UIDRef a = Frame(0, 0, 100, 50), b = Frame(200, 0, 100, 50), fresh = Frame(400, 0, 30, 30);
  ASSERT_EQ(Apply(UIDList(db_, {a.GetUID(), b.GetUID()}), kCrosses), kSuccess);
  // Both frames shrink from 100 by 50 to 60 by 40 without the suite being told, so the stored
  // width stays 100 until a frame is measured again.
  for (const UIDRef& f : {a, b}) {
    InterfacePtr<IGeometry> g(f, IID_IGEOMETRY);
    PMRect r = g->GetBoundingBox();
    g->SetBoundingBox(PMRect(r.Left(), r.Top(), r.Left() + 60, r.Top() + 40));
  }
  // Reads the width stored with the pattern, not the frame's geometry; the test is about when the
  // two are brought together.
  auto width = [&](const UIDRef& f) { return double(*DataOf(f)->Get()->GetWidth()); };

  // The frame's own data may be passed: the suite copies it first.
  auto reapply = [&](const UIDList& frames, bool16 replace) {
    host::test::SelectFrames(frames);
    ErrorCode r = Suite()->PatternSelection(DataOf(frames.GetRef(0)), replace);
    // The global error code outlasts the call, so it is cleared to keep one application from
    // affecting the next.
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    return r;
  };
  // Both frames have a pattern and nothing is to be replaced, so the stored 100 is kept although
  // the frames are now 60 wide.
  ASSERT_EQ(reapply(UIDList(db_, {a.GetUID(), b.GetUID()}), kFalse), kSuccess);
  EXPECT_EQ(width(a), 100.0);
  EXPECT_EQ(width(b), 100.0);
  // The fresh frame has no pattern yet, and that makes the suite measure the whole selection: a
  // goes from 100 to 60, and fresh gets its own 30.
  ASSERT_EQ(reapply(UIDList(db_, {a.GetUID(), fresh.GetUID()}), kFalse), kSuccess);
  EXPECT_EQ(width(a), 60.0);
  EXPECT_EQ(width(fresh), 30.0);
  const UID oldB = ContentOf(b);
  // Asking to replace is enough for b to be measured, even with no fresh frame beside it. The old
  // artwork is then deleted from the database, not just unlinked.
  ASSERT_EQ(reapply(UIDList(b), kTrue), kSuccess);
  EXPECT_EQ(width(b), 60.0);
  EXPECT_FALSE(db_->IsValidUID(oldB));

  // A new pattern from the store holds no size of its own: the frame is measured.
  InterfacePtr<IGeometry> g(a, IID_IGEOMETRY);
  g->SetBoundingBox(PMRect(0, 0, 80, 40));
  // Replace is false here too, yet the width becomes 80, unlike the first reapply, because this
  // data comes from the store and not from a patterned frame.
  ASSERT_EQ(Apply(UIDList(a), kLines, kFalse), kSuccess);
  EXPECT_EQ(NameOf(a), kLines);
  EXPECT_EQ(width(a), 80.0);
}

// A preset as the suite sees one: only its pattern is read.
class FakePreset : public ITslMgrPreset {
 public:
  // Takes a copy, so a test can go on changing or drop its own pattern without touching the
  // preset.
  explicit FakePreset(TslMgrPatternData p) : pattern_(std::move(p)) {}
  IPMUnknown* QueryInterface(PMIID) const override { return nullptr; }
  // The presets live on the test's stack, so counting references does nothing and Release must
  // never delete.
  void AddRef() const override {}
  void Release() const override {}
  PMString const& GetPresetName() const override { return name_; }
  void SetPattern(TslMgrPatternData const&) override {}
  void SetPattern(PMString const&) override {}
  PMString const& GetPatternName() const override { return *pattern_.GetName(); }
  TslMgrPatternData const& GetPattern() const override { return pattern_; }
  PMString const* GetParamValue(int) const override { return nullptr; }
  int32 GetNumberOfParams() const override { return 0; }
  ITslMgrData::ParamType GetParamType(int) const override { return ITslMgrData::ParamType(-1); }
  std::vector<PMString> const* GetPossibleValues(int) const override { return nullptr; }
  int32 GetWidgetFlags(int) const override { return -1; }
  int32 GetMaxChars(int) const override { return -1; }
  PMReal GetMaxValue(int) const override { return 0; }
  PMReal GetMinValue(int) const override { return 0; }
  // The setters report failure and the getters give empty answers, so a suite that relied on them
  // in place of GetPattern would not get a usable value.
  ErrorCode SetCurrentValue(int, PMString const&, PMString*) override { return kFailure; }
  ErrorCode SetColorUID(int, UID const&) override { return kFailure; }
  UID GetColorUID(int) const override { return kInvalidUID; }
  PMString const* GetParamName(int) const override { return nullptr; }
  PMString const* GetCurrentValue(int) const override { return nullptr; }
  void SetName(PMString const&) override {}
  ErrorCode SetParam(PMString const&, PMString const&) override { return kFailure; }
  ErrorCode SetParam(int, PMString const&) override { return kFailure; }
  void InitParams(IDataBase*) override {}

 private:
  TslMgrPatternData pattern_;
  PMString name_{"preset"};
};

TEST_F(SuiteTest, PresetsApplyTheirPatternOrSayItsProviderIsMissing) {
  UIDRef frame = Frame(0);
  host::test::SelectFrames(UIDList(frame));
  // The pattern is copied out before the temporary pointer lets go of its data. Only the name is
  // then changed, to one that no provider offers.
  TslMgrPatternData orphan = *NewPattern(kCrosses)->Get();
  orphan.SetName(PMString("0xA9B001kGonePatternName"));
  FakePreset missing(orphan);
  host::ScriptedAlerts alerts;
  EXPECT_EQ(Suite()->PatternSelectionWithPreset(&missing, kFalse), kSuccess);  // the alert has told the user
  EXPECT_EQ(alerts.Count(AlertRecord::kError), 1u);
  // The call reports success, but the frame must still be without a pattern.
  EXPECT_EQ(NameOf(frame), "");

  TslMgrPatternData lines = *NewPattern(kLines)->Get();
  ASSERT_EQ(lines.SetParam(1, PMString("20"), nullptr), kSuccess);
  FakePreset preset(lines);
  ASSERT_EQ(Suite()->PatternSelectionWithPreset(&preset, kFalse), kSuccess);
  EXPECT_EQ(NameOf(frame), kLines);
  // The 20 was set only in the preset's pattern, so finding it on the frame shows that the
  // preset's values were applied and not those in the store.
  EXPECT_EQ(ValueOf(frame, 1), "20");
  EXPECT_TRUE(DataOf(frame)->IsPatternApplied());
}

}  // namespace
}  // namespace suitetest
