#pragma once
// Command data: the parameter type that a set-param command expects.
#include "ITslMgrData.h"

class ITslMgrParamTypeData : public IPMUnknown {
 public:
  DECLARE_IID(0xA9B04);
  virtual void Set(ITslMgrData::ParamType const& type) = 0;
  virtual ITslMgrData::ParamType const& Get() const = 0;
};
