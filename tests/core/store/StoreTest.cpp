/*
 * Starts the host with a chosen set of fake provider plug-ins and checks what the core then holds:
 * the patterns listed, the modifiers run, the error messages kept, and whether the core loads at
 * all. Host sets the environment variables the fakes read, then loads the plug-ins and starts the
 * application; its destructor shuts the application down. A Host must therefore live as long as
 * its test queries the session. The application is a single shared instance, so each test builds
 * its own Host and none may overlap. Names and Pattern ask the data accessor, and CallLog fetches
 * the record kept by the fake modifiers.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/core/store/FakeProviders.h"
#include "contracts/ITslMgrDataAccessor.h"
#include "contracts/ITslMgrErrorMessageCache.h"
#include "contracts/ITslMgrUtils.h"
#include "values/TslMgrPatternData.h"
#include "host/objects/Application.h"
#include "host/objects/InterfacePtr.h"
#include "host/ui/CAlert.h"
#if __has_include("host/model/UIDRef.h")
#include "host/model/UIDRef.h"
#endif

namespace {

// Starts the host with the core and the fakes listed, the way the application does.
class Host {
 public:
  Host(const char* fakes, const char* quiltraVersion = "2.0") {
    // Both variables are set first, because the fakes read their version when constructed and
    // their names when asked to load.
    setenv("TEST_STORE_FAKES", fakes, 1);
    setenv("TEST_QUILTRA_VERSION", quiltraVersion, 1);
    host::Application::Instance().LoadPlugIns(STORE_PLUGIN_DIR, TESSALY_RESOURCE_DIR);
    host::Application::Instance().Startup();
  }
  ~Host() { host::Application::Instance().Shutdown(); }
  // Shuts down and starts again under a living Host, whose destructor then pairs with this second
  // Startup. The Quiltra version stays as the constructor set it.
  static void Reload(const char* fakes) {
    host::Application::Instance().Shutdown();
    setenv("TEST_STORE_FAKES", fakes, 1);
    host::Application::Instance().LoadPlugIns(STORE_PLUGIN_DIR, TESSALY_RESOURCE_DIR);
    host::Application::Instance().Startup();
  }

  std::vector<std::string> Names() const {
    InterfacePtr<ITslMgrDataAccessor> accessor(GetExecutionContextSession(), IID_ITSLMGRDATAACCESSOR);
    std::vector<std::string> out;
    // Without an accessor the list is empty, so a test sees a failed comparison and not a crash.
    if (!accessor) return out;
    for (const auto& n : accessor->GetPatternNames()) out.push_back(n.GetUTF8String());
    return out;
  }
  const TslMgrPatternData* Pattern(const char* name) const {
    InterfacePtr<ITslMgrDataAccessor> accessor(GetExecutionContextSession(), IID_ITSLMGRDATAACCESSOR);
    return accessor ? accessor->GetPattern(PMString(name)) : nullptr;
  }
  bool CoreLoaded() const {
    auto* p = host::Application::Instance().FindPlugIn(PluginID{0xA9B00});
    // A plug-in can be known to the application and still have been refused, so finding it is not
    // enough.
    return p && p->loaded;
  }
  static InterfacePtr<ITestCallLog> CallLog() {
    InterfacePtr<IK2ServiceRegistry> reg(GetExecutionContextSession(), IID_IK2SERVICEREGISTRY);
    // 0x7342 is 0x7340 plus kind 2, the one fake with modifiers. Its log is its own, so asking
    // another fake would show no calls; FakeB has to be in the list.
    InterfacePtr<IK2ServiceProvider> sp(reg->QueryServiceProviderByClassID(ServiceID{0xA3201}, ClassID{0x7342}));
    return InterfacePtr<ITestCallLog>(sp, IID_ITESTCALLLOG);
  }
};

// The order matters: the tests compare whole lists, and the core's provider comes after the fakes.
const std::vector<std::string> kBuiltIns = {"0xA9B00kTslMgrCrossesStringKey", "0xA9B00kTslMgrLinesStringKey",
                                            "0xA9B00kTslMgrScallopsStringKey"};

std::vector<std::string> Concat(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(PatternStore, FirstProviderKeepsANameAndNamesAreListedTwice) {
  host::ScriptedAlerts alerts;
  Host h("FakeA,FakeB");
  // fake.Two appears once for each provider that offers it, although a lookup by name finds only
  // one pattern.
  EXPECT_EQ(h.Names(), Concat({"fake.One", "fake.Two", "fake.Two", "fake.Three"}, kBuiltIns));
  const TslMgrPatternData* two = h.Pattern("fake.Two");
  ASSERT_NE(two, nullptr);
  // FakeA is scanned first, so its body is the one kept, not FakeB's "% modified two".
  EXPECT_NE(two->m_Template.find("% plain two"), std::string::npos);
  EXPECT_EQ(h.Pattern("fake.Nothing"), nullptr);
  EXPECT_EQ(h.Pattern(""), nullptr);
  EXPECT_EQ(alerts.Alerts().size(), 0u);
}

#if __has_include("host/model/UIDRef.h")
TEST(PatternStore, ModifiersMergeSeparatelyAndRunInOrder) {
  Host h("FakeA,FakeB");
  Utils<ITslMgrUtils> utils;
  ASSERT_TRUE(utils);
  auto log = Host::CallLog();
  ASSERT_TRUE(log);
  struct Case { const char* name; short reset; bool fail; ErrorCode result; const char* calls; };
  const Case cases[] = {
      // fake.One comes from the plain provider, its modifier from the later one
      {"fake.One", 1, false, 0, "R1M1P1"},
      {"fake.Two", 0, false, 0, "M2P2"},
      {"fake.Two", 2, false, 0, "M2P2"},   // only 1 resets
      {"fake.Two", 1, true, 5, "R2M2"},    // a failure is passed on; no PostModify
      {"fake.Three", 1, false, 0, ""},     // no modifier: success, nothing called
      {"0xA9B00kTslMgrCrossesStringKey", 1, false, 0, ""},
  };
  for (const auto& c : cases) {
    // This also empties the log, so each case is compared with its own calls alone.
    log->SetFailModify(c.fail);
    const TslMgrPatternData* stored = h.Pattern(c.name);
    ASSERT_NE(stored, nullptr) << c.name;
    // Modifying works on a copy, so one case cannot change the stored pattern that a later case
    // starts from.
    TslMgrPatternData p(*stored);
    EXPECT_EQ(utils->UtilsModifyPattern(&p, UIDRef(), c.reset), c.result) << c.name;
    EXPECT_STREQ(log->Calls(), c.calls) << c.name;
  }
}
#endif

TEST(PatternStore, ProviderWithoutTheInterfaceEndsTheScan) {
  // Registry order: FakeA, FakeB, FakeC (no provider interface), then the core's own.
  Host h("FakeA,FakeB,FakeC");
  // The built-ins are missing because the core's own provider stands behind FakeC, where the scan
  // has already ended.
  EXPECT_EQ(h.Names(), (std::vector<std::string>{"fake.One", "fake.Two", "fake.Two", "fake.Three"}));
  Host::Reload("FakeA,FakeC");
  EXPECT_EQ(h.Names(), (std::vector<std::string>{"fake.One", "fake.Two"}));
}

TEST(PatternStore, RescanStartsFromEmpty) {
  Host h("FakeA");
  InterfacePtr<ITslMgrDataAccessor> accessor(GetExecutionContextSession(), IID_ITSLMGRDATAACCESSOR);
  // Startup has already scanned once, so these are the second and third scans. If the list were
  // not emptied, fake.One would be there three times.
  accessor->InitializePatterns();
  accessor->InitializePatterns();
  EXPECT_EQ(h.Names(), Concat({"fake.One", "fake.Two"}, kBuiltIns));
  // the built-in provider builds its list once: no parameter is added twice
  const TslMgrPatternData* crosses = h.Pattern("0xA9B00kTslMgrCrossesStringKey");
  ASSERT_NE(crosses, nullptr);
  EXPECT_EQ(crosses->m_Params.size(), 6u);
}

TEST(PatternStore, QuiltraVersionThresholds) {
  // When the core refuses to load, the provider whose boss needs the core's
  // implementations is refused after it, with a notice of its own.
  struct Case { const char* version; bool coreLoads; bool patternsListed; size_t notices; };
  // The minor number counts within its major: 0.1 and 1.1 are refused, while 0.2 and 1.2 load the
  // core but not Quiltra's patterns. The patterns are listed at 0.5 and from 1.3 on.
  const Case cases[] = {
      {"1.1", false, false, 2}, {"1.0", false, false, 2}, {"0.1", false, false, 2},
      {"1.2", true, false, 0},  {"0.2", true, false, 0},  {"1.3", true, true, 0},
      {"0.5", true, true, 0},   {"2.0", true, true, 0},   {"2.1", true, true, 0},
  };
  for (const auto& c : cases) {
    // Declared before the Host, so it is in place for alerts raised during loading and is
    // destroyed only after shutdown.
    host::ScriptedAlerts alerts;
    Host h("FakeQ", c.version);
    EXPECT_EQ(h.CoreLoaded(), c.coreLoads) << c.version;
    EXPECT_EQ(alerts.Count(host::AlertRecord::kSystemNotice), c.notices) << c.version;
    if (c.notices) {
      EXPECT_EQ(alerts.Alerts()[0].header, "Error");
      // rfind with position 0 tests for a prefix only; the text after it is not compared.
      EXPECT_EQ(alerts.Alerts()[0].message.rfind("ERROR: You are using an older version of Quiltra that is not "
                                                 "compatible with Tessaly.  Tessaly will not load.  Please download "
                                                 "the latest version of Quiltra from ",
                                                 0),
                0u);
      // Class 0x7354 is the error-message boss of kind 4, 0x7350 plus 4, and 0xA9B2E is the core's
      // service provider that it names.
      EXPECT_EQ(alerts.Alerts()[1].message,
                "FakeQuiltra was not loaded: interface 0x124 of class 0x7354 needs implementation ID 0xA9B2E, "
                "which no plug-in registers.");
      // With the core refused there is no accessor, so the checks below cannot run for this case.
      continue;
    }
    auto names = h.Names();
    bool listed = std::find(names.begin(), names.end(), "fake.Quilt") != names.end();
    EXPECT_EQ(listed, c.patternsListed) << c.version;
    // one error alert per scan that meets a refused provider
    size_t expected = c.patternsListed ? 0 : 1;
    EXPECT_EQ(alerts.Count(host::AlertRecord::kError), expected) << c.version;
    InterfacePtr<ITslMgrDataAccessor> accessor(GetExecutionContextSession(), IID_ITSLMGRDATAACCESSOR);
    accessor->InitializePatterns();
    // The scan at start-up and this one each raise the alert, so a refused provider gives 2 and an
    // accepted one stays at 0.
    EXPECT_EQ(alerts.Count(host::AlertRecord::kError), 2 * expected) << c.version;
  }
}

TEST(ErrorMessages, FirstProviderNamesAParameter) {
  Host h("FakeA,FakeB");
  InterfacePtr<ITslMgrErrorMessageCache> cache(GetExecutionContextSession(), IID_ITSLMGRERRORMESSAGECACHE);
  ASSERT_TRUE(cache);
  for (int round = 0; round < 2; ++round) {  // a second fill changes nothing
    cache->InitializeCache();
    // FakeA and FakeB both name p.Shared, with msg.A and msg.B; the first provider's message
    // stays.
    EXPECT_EQ(cache->GetErrorMessage(PMString("p.Shared")).GetUTF8String(), "msg.A");
    EXPECT_EQ(cache->GetErrorMessage(PMString("p.A")).GetUTF8String(), "msg.A2");
    EXPECT_EQ(cache->GetErrorMessage(PMString("p.B")).GetUTF8String(), "msg.B2");
    EXPECT_TRUE(cache->GetErrorMessage(PMString("p.None")).IsEmpty());
  }
  InterfacePtr<IK2ServiceRegistry> reg(GetExecutionContextSession(), IID_IK2SERVICEREGISTRY);
  // The fakes' error-message bosses use the core's service provider implementation, which is why a
  // fake's boss answers with Tessaly's name.
  InterfacePtr<IK2ServiceProvider> sp(reg->QueryNthServiceProvider(kTslMgrErrorMessageService, 0));
  ASSERT_TRUE(sp);
  PMString name;
  sp->GetName(&name);
  EXPECT_EQ(name.GetUTF8String(), "Tessaly Error Message Provider");
}

TEST(PatternStore, NoDecorativePlugInLetsTheCoreLoad) {
  host::ScriptedAlerts alerts;
  // An absent Quiltra is not treated like one that is too old: the core loads, lists its own
  // patterns and raises no alert.
  Host h("");
  EXPECT_TRUE(h.CoreLoaded());
  EXPECT_EQ(h.Names(), kBuiltIns);
  EXPECT_TRUE(alerts.Alerts().empty());
}

}  // namespace
