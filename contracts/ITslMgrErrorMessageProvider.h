#pragma once
// A provider of error messages for parameters, registered under kTslMgrErrorMessageService.
#include <map>

#include "contracts/TslMgrID.h"
#include "host/base/PMString.h"
#include "host/objects/IPMUnknown.h"

class ITslMgrErrorMessageProvider : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITSLMGRERRORMESSAGEPROVIDER);
  // Parameter name key -> message key.
  virtual std::map<PMString, PMString> GetErrorMessageMap() = 0;
};
