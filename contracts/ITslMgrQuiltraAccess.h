#pragma once
// Reloading the pattern catalogue into the user interface: the store asks every
// provider again and the pattern panel lists what they offer now.
#include "contracts/TslMgrID.h"
#include "host/objects/IPMUnknown.h"

class ITslMgrQuiltraAccess : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITSLMGRQUILTRAACCESS);
  virtual ErrorCode ReloadPatterns() = 0;
};
