// Follows the swatch list of a workspace: a deleted swatch is replaced in the
// workspace's presets and in the colour parameters of the document's frames,
// an edited one gives them its new colour; the frames are regenerated. All of
// it runs nested in the swatch command, so it is undone with it, and nothing
// that fails here makes the user's own command fail.
#include "contracts/ITslMgrPresetUtils.h"
#include "contracts/TslMgrID.h"
#include "core/TslMgrPatternVisitor.h"
#include "host/base/ErrorUtils.h"
#include "host/commands/ICommand.h"
#include "host/commands/ICommandData.h"
#include "host/model/IDataBase.h"
#include "host/model/ISubject.h"
#include "host/commands/SwatchCommands.h"
#include "host/objects/PlugIn.h"
#include "host/objects/Utils.h"

class TslMgrSwatchesObserver : public CObserver {
 public:
  explicit TslMgrSwatchesObserver(IPMUnknown* boss) : CObserver(boss, IID_ITSLMGRSWATCHESOBSERVER) {}

  void AutoAttach() override {
    CObserver::AutoAttach();
    InterfacePtr<ISubject> subject = Subject();
    if (subject && !subject->IsAttached(this, IID_IRENDERINGOBJECT, IID_ITSLMGRSWATCHESOBSERVER))
      subject->AttachObserver(this, IID_IRENDERINGOBJECT, IID_ITSLMGRSWATCHESOBSERVER);
  }

  void AutoDetach() override {
    CObserver::AutoDetach();
    InterfacePtr<ISubject> subject = Subject();
    if (subject && subject->IsAttached(this, IID_IRENDERINGOBJECT, IID_ITSLMGRSWATCHESOBSERVER))
      subject->DetachObserver(this, IID_IRENDERINGOBJECT, IID_ITSLMGRSWATCHESOBSERVER);
  }

  void Update(ClassID change, ISubject*, PMIID protocol, void* changedBy) override {
    if (protocol != IID_IRENDERINGOBJECT || !changedBy) return;
    if (change != kDeleteSwatchCmdBoss && change != kEditSwatchCmdBoss) return;
    auto* cmd = static_cast<ICommand*>(changedBy);
    InterfacePtr<IUIDData> where(cmd, IID_IUIDDATA);
    UIDRef const workspace = where ? where->GetRef() : UIDRef();
    IDataBase* db = workspace.GetDataBase();
    if (!db || !cmd->GetItemList()) return;
    UIDList const& swatches = *cmd->GetItemList();
    GlobalErrorStatePreserver keep;
    Utils<ITslMgrPresetUtils> presets;

    UID replacement = kInvalidUID;
    TslMgrVisitorMode mode = kColorUpdatedMode;
    if (change == kDeleteSwatchCmdBoss) {
      InterfacePtr<ISwatchReplacementData> replace(cmd, IID_ISWATCHREPLACEMENTDATA);
      if (!replace) return;
      replacement = replace->GetReplacementSwatch();
      if (replacement == kInvalidUID || !db->IsValidUID(replacement))
        replacement = Utils<ISwatchUtils>()->GetDefaultSwatchUID(db);
      mode = kColorDeletedMode;
    }
    {
      // A preset that cannot be written leaves the frames' walk below to run.
      GlobalErrorStatePreserver keepForTheWalk;
      // Every deleted swatch, also after one preset could not be written:
      // stopping would leave the others naming swatches that are gone. An
      // edited swatch keeps its UID; the presets' colour texts follow its new colour.
      for (UID s : swatches.UIDs())
        if (presets) (void)presets->ReplaceColor(workspace, s, mode == kColorDeletedMode ? replacement : s);
    }

    // The application defaults have presets, but no frames.
    InterfacePtr<IDocument> doc(db, db->GetRootUID(), IID_IDOCUMENT);
    if (!doc) return;
    TslMgrPatternVisitor visitor(mode, &swatches, replacement, workspace);
    mossgate::WalkDocument(UIDRef(db, db->GetRootUID()), &visitor);
    visitor.ReportFailures();
  }

 private:
  InterfacePtr<ISubject> Subject() const {
    InterfacePtr<IWorkspace> workspace(this, IID_IWORKSPACE);
    return InterfacePtr<ISubject>(workspace, IID_ISUBJECT);
  }
};

REGISTER_PMINTERFACE(TslMgrSwatchesObserver, kTslMgrSwatchesObserverImpl);
