// Uses, at start-up, interfaces that another plug-in added to the host's bosses.
#include "tests/host/objects/TestInterfaces.h"
#include "host/objects/PlugIn.h"
#include "host/objects/Utils.h"

namespace {

// Only announces the service; the work is done by the responder on the same boss.
class StartupProvider : public CServiceProvider {
 public:
  using CServiceProvider::CServiceProvider;
  ServiceID GetServiceID() override { return kStartupShutdownService; }
};
REGISTER_PMINTERFACE(StartupProvider, 0x7121);

class StartupResponder : public CPMUnknown<IStartupShutdownService> {
 public:
  using CPMUnknown::CPMUnknown;
  void Startup() override {
    Utils<ITestCounter> counter;
    InterfacePtr<ITestRecorder> rec(GetExecutionContextSession(), ITestRecorder::kDefaultIID);
    // Gives 1001 on a fresh counter. If the other plug-in's interfaces are missing, nothing is
    // recorded and the object model test finds no 1001.
    if (counter && rec) rec->Record(1000 + counter->Next());
  }
  void Shutdown() override {}
};
REGISTER_PMINTERFACE(StartupResponder, 0x7122);

class TestUserPlugIn : public PlugIn {
 public:
  TestUserPlugIn() : PlugIn(PluginID{0x7100}, "TestUser", 3, 1) {}
  void DeclareResources(host::ObjectModel& om) override {
    // Both interfaces sit on one class, so whoever finds the provider through its service can
    // query the same object for IID_ISTARTUPSHUTDOWN.
    om.DeclareClass(kTestStartupBoss, kInvalidClass, GetPluginID(),
                    {{IID_IK2SERVICEPROVIDER, ImplementationID{0x7121}}, {IID_ISTARTUPSHUTDOWN, ImplementationID{0x7122}}});
  }
  std::vector<ClassID> ServiceProviderClasses() const override { return {kTestStartupBoss}; }
};

TestUserPlugIn gPlugIn;

}  // namespace

DEFINE_PLUGIN_ENTRY(gPlugIn)
