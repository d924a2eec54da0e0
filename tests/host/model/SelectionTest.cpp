// The active selection, its suites, the page-item walk and the swatch utilities.
#include "tests/host/model/ModelTestPlugIn.h"
#include "host/base/ErrorUtils.h"
#include "host/model/DataBase.h"
#include "host/objects/InterfacePtr.h"

namespace {

using namespace host;

// Asks the active selection for its ITestSuite interface. It needs an open document, because
// GetActiveSelection gives null until there is one.
InterfacePtr<ITestSuite> ActiveSuite() {
  ISelectionManager* sel = Utils<ISelectionUtils>()->GetActiveSelection();
  return InterfacePtr<ITestSuite>(sel, IID_ITESTSUITE);
}

// Drives one suite through layout, content and text selections and checks which items it acts on,
// then checks how the layout target filters items under a locked parent.
TEST_F(ModelTest, SuitesFollowTheLayoutAndTextSelection) {
  EXPECT_EQ(Utils<ISelectionUtils>()->GetActiveSelection(), nullptr);  // no document yet
  UIDRef doc = test::NewDocument();
  UIDRef a = test::AddRectangleFrame(doc, PMRect(0, 0, 10, 10));
  UIDRef b = test::AddRectangleFrame(doc, PMRect(20, 0, 30, 10));
  UIDRef graphic = test::AddPlacedGraphic(b);
  auto text = test::AddThreadedTextFrames(doc, {PMRect(0, 50, 10, 60), PMRect(20, 50, 30, 60), PMRect(40, 50, 50, 60)},
                                          PMString("abc"));

  // Queried once and kept through the selection changes below, so Targets() has to be worked out
  // from the selection of the moment, not from the one at query time.
  InterfacePtr<ITestSuite> suite = ActiveSuite();
  ASSERT_TRUE(suite);
  EXPECT_FALSE(suite->HasTargets());  // nothing selected

  test::SelectFrames(UIDList(doc.GetDataBase(), {a.GetUID(), b.GetUID()}));
  EXPECT_EQ(suite->Targets(), UIDList(doc.GetDataBase(), {a.GetUID(), b.GetUID()}));
  // Selecting the content of b replaces both frames in the selection, and the target becomes the
  // placed graphic, not the frame around it.
  test::SelectFrameContent(b);
  EXPECT_EQ(suite->Targets(), UIDList(graphic));

  // A caret in the third frame of a threaded story stands for the story's first frame.
  test::SelectTextCaret(text[2], 1);
  EXPECT_EQ(suite->Targets(), UIDList(text[0]));
  // The value is set while the caret is in the third frame, yet it is read back from the first, so
  // reading and writing agree on which frame stands for the story.
  EXPECT_EQ(suite->SetValue(7), kSuccess);
  EXPECT_EQ(ValueOf(text[0]), 7);

  // Selecting through the layout suite with "add to" keeps what was selected; deleted items drop out.
  test::SelectFrames(UIDList(a));
  // The caret above made this a text selection, so a frame is selected again before the layout
  // suite is asked for.
  InterfacePtr<ILayoutSelectionSuite> layout(Utils<ISelectionUtils>()->QueryActiveLayoutSelectionSuite());
  ASSERT_TRUE(layout);
  layout->Select(UIDList(graphic), Selection::kAddTo, Selection::kDontScrollSelection);
  EXPECT_EQ(GetSelectedItems(), UIDList(doc.GetDataBase(), {a.GetUID(), graphic.GetUID()}));
  // No selection call follows the deletion. The next check therefore shows that the selection
  // itself stops reporting an item that has gone.
  ASSERT_EQ(DeletePageItem(graphic), kSuccess);
  EXPECT_EQ(GetSelectedItems(), UIDList(a));

  // Items whose parent is locked are left out unless asked for.
  UIDRef inner = test::AddPlacedGraphic(a);
  // The graphic is selected while its parent is still unlocked. The lock set afterwards must then
  // affect what the target reports about an existing selection.
  test::SelectFrames(UIDList(inner));
  InterfacePtr<IItemLockData> lock(a, IID_IITEMLOCKDATA);
  lock->SetLocked(kTrue);
  InterfacePtr<IPMUnknown> csb(Utils<ISelectionUtils>()->GetActiveSelection(), IID_ISELECTIONINTEGRATOR);
  InterfacePtr<ISelectionIntegrator> integrator(csb, IID_ISELECTIONINTEGRATOR);
  InterfacePtr<ILayoutTarget> target(integrator->GetConcreteSelections().at(0), IID_ILAYOUTTARGET);
  ASSERT_TRUE(target);
  // With the default arguments the locked parent a removes inner, so the list is empty although
  // inner is still selected, as the next check shows.
  EXPECT_TRUE(target->GetUIDList().IsEmpty());
  EXPECT_EQ(target->GetUIDList(ILayoutTarget::kDontStripStandoffs, ILayoutTarget::kDontStripIfParentLocked), UIDList(inner));
}

// One SetValue through the selection must make exactly one undo step when it succeeds and none
// when it fails.
TEST_F(ModelTest, ProcessThroughTheSelectionIsOneSequence) {
  UIDRef doc = test::NewDocument();
  UIDRef a = test::AddRectangleFrame(doc, PMRect(0, 0, 10, 10));
  UndoHistory* history = GetUndoHistory(doc.GetDataBase());
  // Counted after the frame is made and before it is selected, so the one step expected below
  // belongs to SetValue and selecting must add none.
  const int32 steps = history->UndoCount();
  test::SelectFrames(UIDList(a));
  InterfacePtr<ITestSuite> suite = ActiveSuite();
  EXPECT_EQ(suite->SetValue(3), kSuccess);
  EXPECT_EQ(history->UndoCount(), steps + 1);
  // A failing suite leaves its error code and no trace.
  EXPECT_EQ(suite->SetValue(-4), kFailure);
  EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kFailure);
  // The failure stays in the global error code until it is cleared, so it is reset here to keep it
  // out of what runs next.
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);
  // Still the 3 of the first call: the refused -4 changed neither the value nor the number of undo
  // steps.
  EXPECT_EQ(ValueOf(a), 3);
  EXPECT_EQ(history->UndoCount(), steps + 1);
}

// Stops after a given number of items.
struct Counter : ItemManipulator {
  int seen = 0, stopAt = 1000;
  // The item that ends the walk is counted too. With stopAt 3 the calls return 1 < 3, 2 < 3 and
  // then 3 < 3, which is false, leaving seen at 3.
  bool16 ManipulateItem(IHierarchy*) override { return ++seen < stopAt; }
};

// Builds a spread with nested items of several kinds, checks that the walk reaches the nested
// ones, and checks that a manipulator returning false ends it early.
TEST_F(ModelTest, SpreadWalkVisitsEveryItemAndCanStop) {
  UIDRef doc = test::NewDocument();
  UIDRef a = test::AddRectangleFrame(doc, PMRect(0, 0, 10, 10));
  test::AddPlacedGraphic(a);
  UIDRef b = test::AddRectangleFrame(doc, PMRect(0, 0, 10, 10));
  // Grouping puts a new item above b, so this frame adds two items to the walk.
  test::AddGroup(doc, UIDList(b));
  test::AddThreadedTextFrames(doc, {PMRect(0, 0, 1, 1)}, PMString("x"));
  // frame + graphic, group + frame, text frame + multi-column item + column
  EXPECT_EQ(test::AllPageItems(doc).size(), 7u);
  InterfacePtr<ISpreadList> spreads(doc, IID_ISPREADLIST);
  InterfacePtr<ISpread> spread(doc.GetDataBase(), spreads->GetNthSpreadUID(0), IID_ISPREAD);
  Counter stop;
  stop.stopAt = 3;
  // The result is false because the manipulator stopped the walk; seen then proves that none of
  // the four remaining items was visited.
  EXPECT_FALSE(spread->ManipulateItems(&stop, 0));
  EXPECT_EQ(stop.seen, 3);
  // The layer list starts with the pages layer; items go on layer 1.
  InterfacePtr<ILayerList> layers(doc, IID_ILAYERLIST);
  ASSERT_EQ(layers->GetCount(), 2);
  InterfacePtr<IDocumentLayer> first(layers->QueryLayer(1));
  EXPECT_EQ(first->GetName().GetUTF8String(), "Layer 1");
  // The document has two layers, so index 5 is out of range and gives the null reference.
  EXPECT_EQ(GetSpreadLayer(doc.GetDataBase(), 0, 5), UIDRef::gNull);
}

// Checks the two swatches a new document starts with, then lookup by name, the spot flag and
// copying between documents.
TEST_F(ModelTest, SwatchUtilitiesFindNameAndCopySwatches) {
  UIDRef doc = test::NewDocument();
  IDataBase* db = doc.GetDataBase();
  Utils<ISwatchUtils> swatches;
  UID none = swatches->GetNoneSwatchUID(db), black = swatches->GetDefaultSwatchUID(db);
  InterfacePtr<ISwatchList> list(swatches->QuerySwatchList(db));
  ASSERT_EQ(list->GetNthSwatchUID(0), none);
  ASSERT_EQ(list->GetNthSwatchUID(1), black);
  InterfacePtr<IColorData> blackColour(db, black, IID_ICOLORDATA);
  EXPECT_EQ(blackColour->GetColorSpace(), kPMCsCMYK);
  EXPECT_EQ(blackColour->GetColorData(), (std::vector<PMReal>{0, 0, 0, 1}));
  InterfacePtr<IColorData> noneColour(db, none, IID_ICOLORDATA);
  // The None swatch has no colour data interface at all, so code that reads a swatch's colour must
  // test the pointer first.
  EXPECT_FALSE(noneColour);

  UID spot = test::AddSwatch(doc, SwatchSpec{PMString("Gold (metal)"), kPMCsCMYK, {0, 0.2, 0.8, 0.1}, kTrue, -1});
  EXPECT_EQ(swatches->FindSwatch(db, PMString("Gold (metal)")), spot);
  // Lookup by name respects case, and a name that is not found gives kInvalidUID.
  EXPECT_EQ(swatches->FindSwatch(db, PMString("gold (metal)")), kInvalidUID);
  EXPECT_TRUE(swatches->IsSpotColor(UIDRef(db, spot)));
  EXPECT_FALSE(swatches->IsSpotColor(UIDRef(db, black)));
  EXPECT_EQ(swatches->GetSwatchName(UIDRef(db, spot)).GetUTF8String(), "Gold (metal)");

  // Copies into another document keep colour and kind; a taken name gets a suffix.
  UIDRef other = test::NewDocument();
  // The same name with another colour: the copy can neither replace this swatch nor be taken for
  // it, so it needs a name of its own.
  test::AddSwatch(other, SwatchSpec{PMString("Gold (metal)"), kPMCsCMYK, {1, 1, 1, 1}});
  InterfacePtr<ISwatchList> target(swatches->QuerySwatchList(other.GetDataBase()));
  EXPECT_TRUE(swatches->CanSwatchBeCopied(UIDRef(db, spot), target));
  EXPECT_FALSE(swatches->CanSwatchBeCopied(UIDRef(db, none), target));
  // The last argument is the suffix for a taken name, which turns "Gold (metal)" into "Gold
  // (metal) copy".
  UIDList copies = swatches->CopySwatches(UIDList(db, {spot}), target, PMString(" copy"));
  ASSERT_EQ(copies.Length(), 1);
  EXPECT_EQ(swatches->GetSwatchName(copies.GetRef(0)).GetUTF8String(), "Gold (metal) copy");
  EXPECT_TRUE(swatches->IsSpotColor(copies.GetRef(0)));
  InterfacePtr<IColorData> copied(copies.GetRef(0), IID_ICOLORDATA);
  // The colour is the source's, not the four ones of the swatch that already had the name.
  EXPECT_EQ(copied->GetColorData(), (std::vector<PMReal>{0, 0.2, 0.8, 0.1}));
}

}  // namespace
