// Regenerates and places the artwork of every item, in list order; the first
// failure ends the command with that item's error code.
#include "contracts/ITslMgrData.h"
#include "contracts/TslMgrID.h"
#include "host/base/ErrorUtils.h"
#include "host/commands/ICommand.h"
#include "host/commands/ICommandData.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/PlugIn.h"

class TslMgrMakeLinkCmd : public Command {
 public:
  explicit TslMgrMakeLinkCmd(IPMUnknown* boss) : Command(boss) {}

  void Do() override {
    InterfacePtr<IBoolData> measure(this, IID_IBOOLDATA);
    if (!measure || !items_.GetDataBase()) return;
    for (int32 i = 0; i < items_.Length(); ++i) {
      InterfacePtr<ITslMgrData> item(items_.GetRef(i), IID_ITSLMGRDATA);
      if (!item) return;
      if (ErrorCode r = item->MakeLink(measure->GetBool()); r != kSuccess) {
        // The item's own explanation, when it set one with its code, stays.
        if (ErrorUtils::PMGetGlobalErrorCode() != r) ErrorUtils::PMSetGlobalErrorCode(r);
        return;
      }
    }
  }
  PMString* CreateName() override { return new PMString("0xA9B00avoidcollisionkTslMgrSetPatternDataStringKey"); }
};

REGISTER_PMINTERFACE(TslMgrMakeLinkCmd, kTslMgrMakeLinkCmdImpl);
