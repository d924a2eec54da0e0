#pragma once
// Command data: the parameter type that a set-param command expects.
#include "contracts/ITslMgrData.h"
#include "contracts/TslMgrID.h"

class ITslMgrParamTypeData : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITSLMGRPARAMTYPEDATA);
  virtual void Set(ITslMgrData::ParamType const& type) = 0;
  virtual ITslMgrData::ParamType const& Get() const = 0;
};
