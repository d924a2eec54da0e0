// Commands, sequences, undo and redo, notifications.
#include "tests/host/model/ModelTestPlugIn.h"
#include "host/base/ErrorUtils.h"
#include "host/commands/ICommandData.h"
#include "host/model/DataBase.h"
#include "host/model/ISubject.h"
#include "host/objects/InterfacePtr.h"

namespace {

using namespace host;

bool IsLocked(const UIDRef& item) {
  InterfacePtr<IItemLockData> l(item, IID_IITEMLOCKDATA);
  return l && l->IsLocked();
}

std::vector<UID> ChildrenOf(const UIDRef& item) {
  InterfacePtr<IHierarchy> h(item, IID_IHIERARCHY);
  return h ? h->GetChildren() : std::vector<UID>{};
}

ErrorCode ProcessOn(ClassID cls, const UIDList& items, int32 intData = 0) {
  InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(cls));
  if (!cmd) return -1;
  InterfacePtr<IIntData> i(cmd, IID_IINTDATA);
  if (i) i->Set(intData);
  cmd->SetItemList(items);
  return CmdUtils::ProcessCommand(cmd);
}

class CommandsTest : public ModelTest {
 protected:
  void SetUp() override {
    ModelTest::SetUp();
    doc_ = test::NewDocument();
    frame_ = test::AddRectangleFrame(doc_, PMRect(0, 0, 100, 50));
    graphic_ = test::AddPlacedGraphic(frame_);
    history_ = GetUndoHistory(doc_.GetDataBase());
    history_->Clear();
  }
  IDataBase* db() const { return doc_.GetDataBase(); }
  UIDRef doc_, frame_, graphic_;
  UndoHistory* history_ = nullptr;
};

TEST_F(CommandsTest, UndoRestoresExactlyAndRedoRepeats) {
  const UIDRef layer = GetSpreadLayer(db(), 0, 1);
  const std::vector<UID> layerBefore = ChildrenOf(layer);
  ASSERT_EQ(ProcessOn(kDeletePageItemCmdBoss, UIDList(frame_)), kSuccess);
  EXPECT_FALSE(frame_.ExistsInDB());
  EXPECT_FALSE(graphic_.ExistsInDB());
  EXPECT_EQ(history_->GetUndoName().GetUTF8String(), "Delete Page Item");

  ASSERT_EQ(history_->Undo(), kSuccess);
  EXPECT_TRUE(frame_.ExistsInDB());
  EXPECT_EQ(ChildrenOf(layer), layerBefore);
  EXPECT_EQ(ChildrenOf(frame_), std::vector<UID>{graphic_.GetUID()});
  InterfacePtr<IGraphicItemData> placed(graphic_, IID_IGRAPHICITEMDATA);
  ASSERT_TRUE(placed);
  EXPECT_EQ(placed->GetBytes().size(), 4u);
  InterfacePtr<IGeometry> g(frame_, IID_IGEOMETRY);
  EXPECT_EQ(g->GetBoundingBox(), PMRect(0, 0, 100, 50));

  ASSERT_EQ(history_->Redo(), kSuccess);
  EXPECT_FALSE(frame_.ExistsInDB());
  EXPECT_EQ(ChildrenOf(layer).size(), layerBefore.size() - 1);
  ASSERT_EQ(history_->Undo(), kSuccess);
  EXPECT_TRUE(graphic_.ExistsInDB());

  // A change of the object's data: undone to the value before, redone to the new one.
  ASSERT_EQ(SetValueCmd(UIDList(frame_), 5), kSuccess);
  ASSERT_EQ(SetValueCmd(UIDList(frame_), 6), kSuccess);
  history_->Undo();
  EXPECT_EQ(ValueOf(frame_), 5);
  history_->Undo();
  EXPECT_EQ(ValueOf(frame_), 0);
  history_->Redo();
  EXPECT_EQ(ValueOf(frame_), 5);
  // A new command drops what could be redone.
  ASSERT_EQ(ProcessOn(kSetLockPositionCmdBoss, UIDList(frame_), 1), kSuccess);
  EXPECT_FALSE(history_->CanRedo());
  EXPECT_EQ(history_->GetUndoName().GetUTF8String(), "Lock");
}

TEST_F(CommandsTest, FailingCommandLeavesNoTraceAndNoStep) {
  const int32 steps = history_->UndoCount();
  // The test command changes the frame, then fails; its nested lock command is rolled back with it.
  EXPECT_EQ(SetValueCmd(UIDList(frame_), -3, true), kFailure);
  EXPECT_EQ(ErrorUtils::PMGetGlobalErrorCode(), kFailure);
  EXPECT_EQ(ValueOf(frame_), 0);
  EXPECT_FALSE(IsLocked(frame_));
  EXPECT_EQ(history_->UndoCount(), steps);
  // While the error is pending no command runs.
  EXPECT_EQ(SetValueCmd(UIDList(frame_), 9), kFailure);
  EXPECT_EQ(ValueOf(frame_), 0);
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);

  // Host commands refuse empty lists and items that do not exist.
  for (ClassID cls : {kDeletePageItemCmdBoss, kDeleteUIDCmdBoss, kSetLockPositionCmdBoss}) {
    EXPECT_EQ(ProcessOn(cls, UIDList(db())), kFailure) << cls;
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    EXPECT_EQ(ProcessOn(cls, UIDList(db(), {frame_.GetUID(), 9999})), kFailure) << cls;
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
  }
  EXPECT_TRUE(frame_.ExistsInDB());
  EXPECT_FALSE(IsLocked(frame_));
  EXPECT_EQ(history_->UndoCount(), steps);
}

TEST_F(CommandsTest, NestedCommandsUndoWithTheirOuterCommand) {
  ASSERT_EQ(SetValueCmd(UIDList(frame_), 4, true), kSuccess);
  EXPECT_TRUE(IsLocked(frame_));
  EXPECT_EQ(history_->UndoCount(), 1);
  EXPECT_EQ(history_->GetUndoName().GetUTF8String(), "Set Test Value");
  history_->Undo();
  EXPECT_FALSE(IsLocked(frame_));
  EXPECT_EQ(ValueOf(frame_), 0);
  history_->Redo();
  EXPECT_TRUE(IsLocked(frame_));
  EXPECT_EQ(ValueOf(frame_), 4);
}

TEST_F(CommandsTest, SequencesAreOneStepOrNone) {
  // A sequence that succeeds: one step with its name.
  ICommandSequence* seq = CmdUtils::BeginCommandSequence();
  ASSERT_TRUE(seq);
  seq->SetName(PMString("Two Changes", PMString::kNotTranslatable));
  SetValueCmd(UIDList(frame_), 1);
  ProcessOn(kSetLockPositionCmdBoss, UIDList(frame_), 1);
  EXPECT_EQ(CmdUtils::EndCommandSequence(seq), kSuccess);
  EXPECT_EQ(history_->UndoCount(), 1);
  EXPECT_EQ(history_->GetUndoName().GetUTF8String(), "Two Changes");
  history_->Undo();
  EXPECT_EQ(ValueOf(frame_), 0);
  EXPECT_FALSE(IsLocked(frame_));
  history_->Redo();

  // A sequence that ends with an error code: rolled back whole, no step.
  seq = CmdUtils::BeginCommandSequence();
  SetValueCmd(UIDList(frame_), 2);
  ProcessOn(kDeletePageItemCmdBoss, UIDList(graphic_));
  UIDRef made = test::AddRectangleFrame(doc_, PMRect(1, 1, 2, 2));
  ErrorUtils::PMSetGlobalErrorCode(kFailure);
  EXPECT_EQ(CmdUtils::EndCommandSequence(seq), kFailure);
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);
  EXPECT_EQ(ValueOf(frame_), 1);
  EXPECT_TRUE(graphic_.ExistsInDB());
  EXPECT_FALSE(made.ExistsInDB());
  EXPECT_EQ(history_->UndoCount(), 1);

  // An aborted sequence, and one left open inside another, are rolled back too.
  seq = CmdUtils::BeginCommandSequence();
  SetValueCmd(UIDList(frame_), 3);
  CmdUtils::BeginCommandSequence();  // never ended itself
  ProcessOn(kDeletePageItemCmdBoss, UIDList(graphic_));
  CmdUtils::AbortCommandSequence(seq);
  EXPECT_EQ(ValueOf(frame_), 1);
  EXPECT_TRUE(graphic_.ExistsInDB());
  EXPECT_EQ(host::CommandDepth(), 0);
  EXPECT_EQ(history_->UndoCount(), 1);

  // A failing nested command inside a sequence is rolled back alone; the sequence then ends with its error.
  {
    CmdUtils::SequenceContext context;
    SetValueCmd(UIDList(frame_), 8);
    EXPECT_EQ(SetValueCmd(UIDList(frame_), -1), kFailure);
    EXPECT_EQ(ValueOf(frame_), 8);
  }
  EXPECT_EQ(ValueOf(frame_), 1);
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);
}

TEST_F(CommandsTest, PathUtilitiesMakeAnUndoableFrame) {
  UIDRef layer = GetSpreadLayer(db(), 0, 1);
  UIDRef made = Utils<IPathUtils>()->CreateRectangleSpline(layer, PMRect(10, 10, 30, 40), 2, kTrue,
                                                           IPathUtils::kParentCoordinates, PMMatrix());
  ASSERT_TRUE(made.ExistsInDB());
  EXPECT_EQ(db()->GetClass(made.GetUID()), kSplineItemBoss);
  InterfacePtr<IHierarchy> h(made, IID_IHIERARCHY);
  EXPECT_EQ(h->GetParentUID(), layer.GetUID());
  history_->Undo();
  EXPECT_FALSE(made.ExistsInDB());
  EXPECT_EQ(Utils<IPathUtils>()->CreateRectangleSpline(UIDRef::gNull, PMRect(), 2, kTrue, 2, PMMatrix()), UIDRef::gNull);
}

TEST_F(CommandsTest, ObserversHearCommandsAtOnceOrLazily) {
  InterfacePtr<ISubject> subject(doc_, IID_ISUBJECT);
  ASSERT_TRUE(subject);
  IPMUnknown* observer = TestObserver();
  subject->AttachObserver(observer, IID_ITESTDATA);
  subject->AttachObserver(observer, IID_ITESTDATA);  // once is enough
  subject->AttachObserver(observer, IID_IRENDERINGOBJECT, IID_IOBSERVER, ISubject::kLazyAttachment);
  EXPECT_TRUE(subject->IsAttached(observer, IID_ITESTDATA));

  SetValueCmd(UIDList(frame_), 1);
  EXPECT_EQ(Counters().updates, 1);
  EXPECT_EQ(Counters().lastChange, kTestSetCmdBoss);
  EXPECT_NE(Counters().lastChanger, nullptr);

  // Lazy: one delivery after the outermost command, however many changes.
  {
    CmdUtils::SequenceContext seq;
    for (int i = 0; i < 3; ++i)
      Utils<IPageItemUtils>()->NotifyDocumentObservers(db(), kInvalidClass, IID_IRENDERINGOBJECT, nullptr);
    EXPECT_EQ(Counters().lazyUpdates, 0);
  }
  EXPECT_EQ(Counters().lazyUpdates, 1);

  subject->DetachObserver(observer, IID_ITESTDATA);
  subject->DetachObserver(observer, IID_ITESTDATA);  // not attached: nothing happens
  SetValueCmd(UIDList(frame_), 2);
  EXPECT_EQ(Counters().updates, 1);
  // A failed command tells nobody.
  subject->AttachObserver(observer, IID_ITESTDATA);
  SetValueCmd(UIDList(frame_), -2);
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);
  EXPECT_EQ(Counters().updates, 1);
}

TEST_F(CommandsTest, DeletedObjectStillHeldStaysUsable) {
  InterfacePtr<IGeometry> held(frame_, IID_IGEOMETRY);
  ASSERT_EQ(ProcessOn(kDeleteUIDCmdBoss, UIDList(frame_)), kSuccess);
  EXPECT_FALSE(frame_.ExistsInDB());
  EXPECT_EQ(held->GetBoundingBox(), PMRect(0, 0, 100, 50));
  InterfacePtr<IGeometry> gone(frame_, IID_IGEOMETRY);
  EXPECT_FALSE(gone);
  history_->Undo();
  InterfacePtr<IGeometry> back(frame_, IID_IGEOMETRY);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->GetBoundingBox(), PMRect(0, 0, 100, 50));
}

}  // namespace

namespace {

// The history keeps the newest steps up to the host's limit (0: every step).
TEST_F(CommandsTest, UndoLimitKeepsTheNewestSteps) {
  const int32 before = GetUndoLimit();
  struct Case {
    int32 limit;
    int32 kept;
    int32 oldestValue;  // the value once every kept step is undone
  };
  for (const Case c : {Case{3, 3, 2}, Case{0, 5, 0}}) {
    SetUndoLimit(c.limit);
    history_->Clear();
    ASSERT_EQ(SetValueCmd(UIDList(frame_), 0), kSuccess);
    history_->Clear();
    for (int32 v = 1; v <= 5; ++v) ASSERT_EQ(SetValueCmd(UIDList(frame_), v), kSuccess);
    EXPECT_EQ(history_->UndoCount(), c.kept) << c.limit;
    while (history_->CanUndo()) ASSERT_EQ(history_->Undo(), kSuccess);
    EXPECT_EQ(ValueOf(frame_), c.oldestValue) << c.limit;
    EXPECT_EQ(history_->RedoCount(), c.kept) << c.limit;
  }
  SetUndoLimit(before);
  EXPECT_EQ(before, 100);  // the default
}

// Undoing or redoing back to the saved state leaves the document unmodified;
// a change no step records, or a saved state the limit dropped, leaves it modified.
TEST_F(CommandsTest, TheSavedStateIsCleanWhereverUndoReachesIt) {
  const int32 limit = GetUndoLimit();
  ASSERT_EQ(SetValueCmd(UIDList(frame_), 1), kSuccess);
  ASSERT_TRUE(SaveDocument(doc_, folders_ / "clean.tsldoc"));
  EXPECT_FALSE(db()->IsModified());
  ASSERT_EQ(SetValueCmd(UIDList(frame_), 2), kSuccess);
  EXPECT_TRUE(db()->IsModified());
  ASSERT_EQ(history_->Undo(), kSuccess);
  EXPECT_FALSE(db()->IsModified());
  ASSERT_EQ(history_->Undo(), kSuccess);  // before the save
  EXPECT_TRUE(db()->IsModified());
  ASSERT_EQ(history_->Redo(), kSuccess);
  EXPECT_FALSE(db()->IsModified());
  ASSERT_EQ(SetValueCmd(UIDList(frame_), 3), kSuccess);  // a new branch from the saved state
  ASSERT_EQ(history_->Undo(), kSuccess);
  EXPECT_FALSE(db()->IsModified());

  // Changed outside any command: no step can bring the saved state back.
  InterfacePtr<ITestData> data(frame_, IID_ITESTDATA);
  ASSERT_TRUE(data);
  data->Set(9, "outside");
  ASSERT_EQ(SetValueCmd(UIDList(frame_), 4), kSuccess);
  ASSERT_EQ(history_->Undo(), kSuccess);
  EXPECT_TRUE(db()->IsModified());

  // Saved, then pushed out of the history by newer steps.
  SetUndoLimit(2);
  ASSERT_TRUE(SaveDocument(doc_));
  for (int32 v = 5; v <= 7; ++v) ASSERT_EQ(SetValueCmd(UIDList(frame_), v), kSuccess);
  while (history_->CanUndo()) ASSERT_EQ(history_->Undo(), kSuccess);
  EXPECT_TRUE(db()->IsModified());
  SetUndoLimit(limit);
}

}  // namespace
