// Changes one parameter on every item of the command: items of another
// pattern first take the first item's whole pattern, then each item checks
// the type and takes the value. A refusal fails the command, which the host
// then rolls back whole.
#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrParamTypeData.h"
#include "contracts/ITslMgrUtils.h"
#include "core/TslMgrCmdNotify.h"
#include "values/TslMgrPatternData.h"
#include "host/base/ErrorUtils.h"
#include "host/commands/ICommandData.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/PlugIn.h"

class TslMgrSetParamCmd : public Command {
 public:
  explicit TslMgrSetParamCmd(IPMUnknown* boss) : Command(boss) {}

  void Do() override;
  void DoNotify() override { NotifyPatternDataChange(items_, kTslMgrSetParamCmdBoss, this); }
  PMString* CreateName() override { return new PMString("0xA9B00kTslMgrSetParamCommandStringKey"); }
  bool16 LowMemIsOK() const override { return kFalse; }

 private:
  InterfacePtr<ITslMgrData> DataOf(int32 i) const {
    if (!items_.GetDataBase()) return InterfacePtr<ITslMgrData>();
    return InterfacePtr<ITslMgrData>(items_.GetRef(i), IID_ITSLMGRDATA);
  }
};

void TslMgrSetParamCmd::Do() {
  if (items_.IsEmpty()) {
    ErrorUtils::PMSetGlobalErrorCode(kFailure);
    return;
  }
  InterfacePtr<IIntData> position(this, IID_IINTDATA);
  InterfacePtr<ITslMgrParamTypeData> typeData(this, IID_ITSLMGRPARAMTYPEDATA);
  InterfacePtr<IStringData> valueData(this, IID_ISTRINGDATA);
  if (!position || !typeData || !valueData) return;
  int const n = position->GetInt();
  ITslMgrData::ParamType const type = typeData->Get();
  PMString const value = valueData->GetString();

  InterfacePtr<ITslMgrData> first = DataOf(0);
  if (!first) return;
  PMString const firstName = *first->GetPatternName();
  TslMgrPatternData const firstPattern = *first->Get();
  PMString const* key = first->GetParamName(n);
  PMString const nameKey = key ? *key : PMString();

  // Items of another pattern take the first item's. Only frames that show a
  // pattern: a frame without one holds the user's own content (a photo, a
  // story), which only applying a pattern may replace, after asking.
  Utils<ITslMgrUtils> utils;
  for (int32 i = 0; i < items_.Length(); ++i) {
    InterfacePtr<ITslMgrData> item = DataOf(i);
    if (!item) break;
    if (*item->GetPatternName() == firstName || !item->IsPatternApplied() || !utils) continue;
    UIDList one(items_.GetRef(i));
    (void)utils->ApplyPatternData(&one, &firstPattern);  // a frame that refuses is passed over below
  }

  bool failed = false;
  InterfacePtr<IStringData> errorData(this, IID_ITSLMGRERRORSTRINGDATA);
  InterfacePtr<IUIDData> swatch(this, IID_IUIDDATA);
  for (int32 i = 0; i < items_.Length() && !failed; ++i) {
    InterfacePtr<ITslMgrData> item = DataOf(i);
    // Passed over: no pattern data, or a frame that did not take the pattern above.
    if (!item || *item->GetPatternName() != firstName) continue;
    if (item->GetParamType(n) != type) {
      failed = true;
      break;
    }
    PMString error;
    if (item->SetCurrentValue(n, value, &error) != kSuccess) {
      if (errorData) errorData->Set(error);
      failed = true;
      break;
    }
    if (type == ITslMgrData::kColorParam && swatch && item->SetColorUID(n, swatch->GetItemUID()) != kSuccess) {
      failed = true;
      break;
    }
  }

  // The caller finds the provider's message for the parameter by its key.
  if (key) valueData->Set(nameKey);
  if (failed) ErrorUtils::PMSetGlobalErrorCode(kFailure);
}

REGISTER_PMINTERFACE(TslMgrSetParamCmd, kTslMgrSetParamCmdImpl);
