// The host turns the plug-in's error codes into texts with its table 214.
#include "panel/TslGuiID.h"
#include "host/objects/CErrorStringService.h"
#include "host/objects/CServiceProvider.h"
#include "host/objects/HostIDs.h"
#include "host/objects/PlugIn.h"

// Offers the plug-in's error string table to the host. The service class only tells its base which
// plug-in and table to use, and the provider class names the kind of service.
class TslGuiErrorStringService : public CErrorStringService {
 public:
  explicit TslGuiErrorStringService(IPMUnknown* boss)
      : CErrorStringService(boss, kTslGuiPluginID, kTslGuiErrorStringTableRsrcID) {}
};

REGISTER_PMINTERFACE(TslGuiErrorStringService, kTslGuiErrorStringServiceImpl);

class TslGuiErrorStringServiceProvider : public CServiceProvider {
 public:
  explicit TslGuiErrorStringServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
  // This ID marks the provider's object as a source of error strings.
  ServiceID GetServiceID() override { return kErrorStringService; }
};

REGISTER_PMINTERFACE(TslGuiErrorStringServiceProvider, kTslGuiErrorStringServiceProviderImpl);
