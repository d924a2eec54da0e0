// Switches the linked flag of every item's pattern.
#include "contracts/ITslMgrData.h"
#include "core/TslMgrCmdNotify.h"
#include "host/base/ErrorUtils.h"
#include "host/commands/ICommandData.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/PlugIn.h"

class TslMgrSetIsLinkedToPatternCmd : public Command {
 public:
  explicit TslMgrSetIsLinkedToPatternCmd(IPMUnknown* boss) : Command(boss) {}

  void Do() override {
    InterfacePtr<IBoolData> state(this, IID_IBOOLDATA);
    // Without its state the command cannot know which way to switch.
    if (items_.IsEmpty() || !state) {
      ErrorUtils::PMSetGlobalErrorCode(kFailure);
      return;
    }
    if (!items_.GetDataBase()) return;
    for (int32 i = 0; i < items_.Length(); ++i) {
      InterfacePtr<ITslMgrData> item(items_.GetRef(i), IID_ITSLMGRDATA);
      if (item) item->SetIsLinkedToPattern(state->GetBool());
    }
  }
  void DoNotify() override { NotifyPatternDataChange(items_, kTslMgrSetIsLinkedToPatternCmdBoss, this); }
  PMString* CreateName() override { return new PMString("0xA9B00kTslMgrSetIsLinkedToPatternStringKey"); }
  bool16 LowMemIsOK() const override { return kFalse; }
};

REGISTER_PMINTERFACE(TslMgrSetIsLinkedToPatternCmd, kTslMgrSetIsLinkedToPatternCmdImpl);
