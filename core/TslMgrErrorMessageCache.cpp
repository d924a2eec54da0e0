// Error messages for parameters, gathered once from every error-message provider.
#include <map>

#include "contracts/ITslMgrErrorMessageCache.h"
#include "contracts/ITslMgrErrorMessageProvider.h"
#include "contracts/TslMgrID.h"
#include "host/objects/CErrorStringService.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/PlugIn.h"
#include "host/objects/Utils.h"

// Builds a map from parameter name to message text and answers lookups from it. InitializeCache
// walks the registered providers in registry order and fills the map; GetErrorMessage only reads
// it, so a lookup made before the fill finds nothing. The second class shares no state with the
// cache and only passes the host a plug-in ID and a table number.
class TslMgrErrorMessageCache : public CPMUnknown<ITslMgrErrorMessageCache> {
 public:
  explicit TslMgrErrorMessageCache(IPMUnknown* boss) : CPMUnknown<ITslMgrErrorMessageCache>(boss) {}

  void InitializeCache() override {
    InterfacePtr<IK2ServiceRegistry> registry(GetExecutionContextSession(), IID_IK2SERVICEREGISTRY);
    if (!registry) return;
    int32 count = registry->GetServiceProviderCount(kTslMgrErrorMessageService);
    for (int32 i = 0; i < count; ++i) {
      InterfacePtr<IK2ServiceProvider> sp(registry->QueryNthServiceProvider(kTslMgrErrorMessageService, i));
      if (!sp) break;
      InterfacePtr<ITslMgrErrorMessageProvider> provider(sp, IID_ITSLMGRERRORMESSAGEPROVIDER);
      if (!provider) break;
      // emplace leaves an existing entry alone: when two providers name the same parameter, the
      // message gathered first stays, and calling this again replaces none.
      for (const auto& [param, message] : provider->GetErrorMessageMap()) messages_.emplace(param, message);
    }
  }

  PMString GetErrorMessage(const PMString& paramName) const override {
    // An unknown name gives an empty string, not an error.
    auto it = messages_.find(paramName);
    return it == messages_.end() ? PMString() : it->second;
  }

 private:
  std::map<PMString, PMString> messages_;
};

REGISTER_PMINTERFACE(TslMgrErrorMessageCache, kTslMgrErrorMessageCacheImpl);

// The host turns the core's error codes into texts with the core's table 214.
class TslMgrErrorStringService : public CErrorStringService {
 public:
  explicit TslMgrErrorStringService(IPMUnknown* boss) : CErrorStringService(boss, kTslMgrPluginID, 214) {}
};

REGISTER_PMINTERFACE(TslMgrErrorStringService, kTslMgrErrorStringServiceImpl);
