#pragma once
// The session's cache of every error-message provider's messages.
#include "contracts/TslMgrID.h"
#include "host/base/PMString.h"
#include "host/objects/IPMUnknown.h"

class ITslMgrErrorMessageCache : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITSLMGRERRORMESSAGECACHE);
  virtual void InitializeCache() = 0;
  // The message key of a parameter name key, or an empty string.
  virtual PMString GetErrorMessage(PMString const& paramName) const = 0;
};
