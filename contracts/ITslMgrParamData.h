#pragma once
// Command data: one parameter's name, value, number and colour swatch.
#include "contracts/TslMgrID.h"
#include "host/base/PMString.h"
#include "host/model/IPMStream.h"
#include "host/objects/IPMUnknown.h"

class ITslMgrParamData : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITSLMGRPARAMDATA);
  virtual void Set(PMString const& name, PMString const& value, int number, UID colour) = 0;
  // Leaves number and colour as they are.
  virtual void Set(PMString const& name, PMString const& value) = 0;
  virtual PMString const& GetParamName() const = 0;
  virtual PMString const& GetParamValue() const = 0;
  virtual UID GetColorUID() const = 0;
  virtual int32 GetParamNumber() const = 0;
};
