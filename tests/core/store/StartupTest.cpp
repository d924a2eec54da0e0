// Start-up and shutdown of the core beside a swatch observer on the
// application's workspace, as the swatch-tracking plug-in code provides it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "contracts/ITslMgrErrorMessageCache.h"
#include "contracts/TslMgrID.h"
#include "host/model/ISubject.h"
#include "host/model/ModelIDs.h"
#include "host/objects/Application.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/PlugIn.h"

namespace {

// These IDs must stay clear of those the fakes use, since FakeA is loaded beside this plug-in.
constexpr PluginID kObserverPluginID{0x7380};
constexpr ImplementationID kCountingObserverImpl{0x7381};

struct ObserverCalls {
  int attached = 0;
  int detached = 0;
};
// The host creates the observer, so the test has no pointer to it and reads the counts from this
// global.
ObserverCalls gCalls;

// The overrides only count and do not call the base class, so nothing is really observed.
class CountingObserver : public CObserver {
 public:
  explicit CountingObserver(IPMUnknown* boss) : CObserver(boss, IID_ITSLMGRSWATCHESOBSERVER) {}
  void AutoAttach() override { ++gCalls.attached; }
  void AutoDetach() override { ++gCalls.detached; }
};

class ObserverPlugIn : public PlugIn {
 public:
  ObserverPlugIn() : PlugIn(kObserverPluginID, "SwatchObserverTest", 1, 0) {}
  void LoadFactories(host::ObjectModel& om) override {
    om.Register<CountingObserver>(kCountingObserverImpl, kObserverPluginID);
  }
  void DeclareResources(host::ObjectModel& om) override {
    // This adds the interface to the existing workspace boss instead of declaring a class. The
    // implementation ID must be the one registered in LoadFactories.
    om.AddInToClass(kWorkspaceBoss, IID_ITSLMGRSWATCHESOBSERVER, kCountingObserverImpl, kObserverPluginID);
  }
};
// The host is given the address of this object, so it is static and still there at Shutdown.
ObserverPlugIn gObserverPlugIn;

TEST(StartupShutdown, AttachesAndDetachesTheSwatchObserverOnce) {
  gCalls = {};
  setenv("TEST_STORE_FAKES", "FakeA", 1);
  auto& app = host::Application::Instance();
  app.LoadPlugIns(STORE_PLUGIN_DIR, TESSALY_RESOURCE_DIR);
  // The observer has to be added and loaded before Startup, because Startup is what attaches it.
  app.AddPlugIn(&gObserverPlugIn);
  app.LoadPending();
  app.Startup();
  EXPECT_EQ(gCalls.attached, 1);
  EXPECT_EQ(gCalls.detached, 0);
  // Start-up goes on past the observer: the error-message cache is filled.
  InterfacePtr<ITslMgrErrorMessageCache> cache(GetExecutionContextSession(), IID_ITSLMGRERRORMESSAGECACHE);
  ASSERT_TRUE(cache);
  EXPECT_EQ(cache->GetErrorMessage(PMString("p.A")).GetUTF8String(), "msg.A2");
  // The reference is given up before Shutdown, so that the test holds no session object while the
  // session is taken down.
  cache.reset();
  app.Shutdown();
  EXPECT_EQ(gCalls.attached, 1);
  EXPECT_EQ(gCalls.detached, 1);
}

}  // namespace
