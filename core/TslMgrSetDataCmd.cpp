// Copies one pattern onto every item of the command.
#include "contracts/ITslMgrData.h"
#include "core/TslMgrCmdNotify.h"
#include "values/TslMgrPatternData.h"
#include "host/base/ErrorUtils.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/PlugIn.h"

class TslMgrSetDataCmd : public Command {
 public:
  explicit TslMgrSetDataCmd(IPMUnknown* boss) : Command(boss) {}

  void Do() override { SetTslMgrData(); }
  void DoNotify() override { NotifyPatternDataChange(items_, kTslMgrSetDataCmdBoss, this); }
  PMString* CreateName() override { return new PMString("0xA9B00avoidcollisionkTslMgrSetPatternDataStringKey"); }
  bool16 LowMemIsOK() const override { return kFalse; }

 private:
  void SetTslMgrData() {
    InterfacePtr<ITslMgrData> data(this, IID_ITSLMGRDATA);
    if (items_.IsEmpty() || !data) {
      ErrorUtils::PMSetGlobalErrorCode(kFailure);
      return;
    }
    TslMgrPatternData const pattern = *data->Get();
    for (int32 i = 0; i < items_.Length(); ++i) {
      InterfacePtr<ITslMgrData> item(items_.GetRef(i), IID_ITSLMGRDATA);
      if (item) item->Set(pattern);
    }
  }
};

REGISTER_PMINTERFACE(TslMgrSetDataCmd, kTslMgrSetDataCmdImpl);
