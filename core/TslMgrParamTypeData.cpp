#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrParamTypeData.h"
#include "contracts/TslMgrID.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/PlugIn.h"

// The parameter type a set-param command expects; its creator sets it before use.
class TslMgrParamTypeData : public CPMUnknown<ITslMgrParamTypeData> {
 public:
  explicit TslMgrParamTypeData(IPMUnknown* boss) : CPMUnknown<ITslMgrParamTypeData>(boss) {}
  void Set(ITslMgrData::ParamType const& type) override { type_ = type; }
  ITslMgrData::ParamType const& Get() const override { return type_; }

 private:
  ITslMgrData::ParamType type_ = ITslMgrData::ParamType(-1);
};
REGISTER_PMINTERFACE(TslMgrParamTypeData, kTslMgrParamTypeDataImpl);
