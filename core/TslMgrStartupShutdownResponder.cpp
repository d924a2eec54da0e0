// Start-up builds the pattern store, attaches the swatch observer to the
// application's workspace and fills the error-message cache; shutdown detaches.
#include "contracts/ITslMgrDataAccessor.h"
#include "contracts/ITslMgrErrorMessageCache.h"
#include "contracts/TslMgrID.h"
#include "host/model/ISubject.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/CServiceProvider.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/PlugIn.h"
#include "host/objects/Utils.h"

namespace {

IPMUnknown* QuerySessionWorkspace() {
  ISession* session = GetExecutionContextSession();
  return session ? reinterpret_cast<IPMUnknown*>(session->QueryWorkspace()) : nullptr;
}

}  // namespace

class TslMgrStartupShutdownResponder : public CPMUnknown<IStartupShutdownService> {
 public:
  explicit TslMgrStartupShutdownResponder(IPMUnknown* boss) : CPMUnknown<IStartupShutdownService>(boss) {}

  void Startup() override {
    ISession* session = GetExecutionContextSession();
    InterfacePtr<ITslMgrDataAccessor> accessor(session, IID_ITSLMGRDATAACCESSOR);
    if (!accessor) return;
    accessor->InitializeData();
    // The providers' messages do not depend on the swatch observer: a
    // workspace without one must not leave every failed change with the
    // general message.
    InterfacePtr<ITslMgrErrorMessageCache> cache(session, IID_ITSLMGRERRORMESSAGECACHE);
    if (cache) cache->InitializeCache();
    InterfacePtr<IPMUnknown> workspace(QuerySessionWorkspace());
    if (!workspace) return;
    InterfacePtr<IObserver> observer(workspace, IID_ITSLMGRSWATCHESOBSERVER);
    if (!observer) return;
    observer->AutoAttach();
  }

  void Shutdown() override {
    InterfacePtr<IPMUnknown> workspace(QuerySessionWorkspace());
    if (!workspace) return;
    InterfacePtr<IObserver> observer(workspace, IID_ITSLMGRSWATCHESOBSERVER);
    if (observer) observer->AutoDetach();
  }
};

REGISTER_PMINTERFACE(TslMgrStartupShutdownResponder, kTslMgrStartupShutdownResponderImpl);

class TslMgrStartupServiceProvider : public CServiceProvider {
 public:
  explicit TslMgrStartupServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
  ServiceID GetServiceID() override { return kStartupShutdownService; }
};

REGISTER_PMINTERFACE(TslMgrStartupServiceProvider, kTslMgrStartupServiceProviderImpl);

class TslMgrErrorStringServiceProvider : public CServiceProvider {
 public:
  explicit TslMgrErrorStringServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
  ServiceID GetServiceID() override { return kErrorStringService; }
};

REGISTER_PMINTERFACE(TslMgrErrorStringServiceProvider, kTslMgrErrorStringServiceProviderImpl);
