// The core's service providers: its pattern provider and the error-message
// providers of other plug-ins.
#include "contracts/TslMgrID.h"
#include "host/objects/CServiceProvider.h"
#include "host/objects/PlugIn.h"

class TslMgrServiceProvider : public CServiceProvider {
 public:
  explicit TslMgrServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
  void GetName(PMString* name) override { name->SetCString("Quiltra Pack Service"); }
  ServiceID GetServiceID() override { return kTslMgrPatternProviderService; }
  bool16 IsDefaultServiceProvider() override { return kFalse; }
  int32 GetInstantiationPolicy() override { return 0; }
  bool16 HasMultipleIDs() const override { return kFalse; }
};

REGISTER_PMINTERFACE(TslMgrServiceProvider, kTslMgrServiceProviderImpl);

class TslMgrErrorMessageProvider : public CServiceProvider {
 public:
  explicit TslMgrErrorMessageProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
  void GetName(PMString* name) override { name->SetCString("Tessaly Error Message Provider"); }
  ServiceID GetServiceID() override { return kTslMgrErrorMessageService; }
  bool16 IsDefaultServiceProvider() override { return kFalse; }
  int32 GetInstantiationPolicy() override { return 0; }
  bool16 HasMultipleIDs() const override { return kFalse; }
};

REGISTER_PMINTERFACE(TslMgrErrorMessageProvider, kTslMgrErrorMessageProviderImpl);
