// Restores the working PostScript of every item from its template.
#include "contracts/ITslMgrData.h"
#include "core/TslMgrCmdNotify.h"
#include "values/TslMgrPatternData.h"
#include "host/base/ErrorUtils.h"
#include "host/commands/ICommandData.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/PlugIn.h"

// Sets each item's own pattern name again on a copy of its data and stores the copy back; DoNotify
// then reports the same item list.
class TslMgrInitPatternDataCmd : public Command {
 public:
  explicit TslMgrInitPatternDataCmd(IPMUnknown* boss) : Command(boss) {}

  void Do() override {
    InterfacePtr<IStringData> name(this, IID_ISTRINGDATA);
    // The string data must be present, though its text is not used here.
    if (items_.IsEmpty() || !name) {
      ErrorUtils::PMSetGlobalErrorCode(kFailure);
      return;
    }
    for (int32 i = 0; i < items_.Length(); ++i) {
      InterfacePtr<ITslMgrData> item(items_.GetRef(i), IID_ITSLMGRDATA);
      if (!item) continue;
      // Work on a copy: the change then reaches the item through its Set, not by editing the held
      // data behind its back.
      TslMgrPatternData copy = *item->Get();
      copy.SetName(*copy.GetName());
      item->Set(copy);
    }
  }
  void DoNotify() override { NotifyPatternDataChange(items_, kTslMgrInitPatternDataCmdBoss, this); }
  PMString* CreateName() override { return new PMString("Init Tessaly Pattern", PMString::kNotTranslatable); }
  bool16 LowMemIsOK() const override { return kFalse; }
};

REGISTER_PMINTERFACE(TslMgrInitPatternDataCmd, kTslMgrInitPatternDataCmdImpl);
