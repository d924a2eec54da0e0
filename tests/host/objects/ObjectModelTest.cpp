/*
 * Checks how plug-ins are loaded, refused and registered, how services are found, and how alerts
 * are scripted and recorded. The plug-in cases share a fixture that loads the plug-ins in
 * TEST_PLUGIN_DIR, starts the application, and shuts it down afterwards. Their expected names,
 * orders, versions and IDs repeat what those plug-ins declare, so a change on one side needs the
 * same change on the other. The faulty plug-ins are built in this process and handed over by
 * pointer instead. The alert cases need no plug-ins.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/host/objects/TestInterfaces.h"
#include "host/objects/Application.h"
#include "host/objects/InterfacePtr.h"
#include "host/base/StringUtils.h"
#include "host/ui/CAlert.h"

namespace {

class PlugInsTest : public ::testing::Test {
 protected:
  // Loading comes before Startup because the start-up service that records 1001 is itself provided
  // by one of the plug-ins.
  void SetUp() override {
    host::Application::Instance().LoadPlugIns(TEST_PLUGIN_DIR, {});
    host::Application::Instance().Startup();
  }
  void TearDown() override { host::Application::Instance().Shutdown(); }

  // Lists provider names in registry order. It also checks the end of the range, so each caller
  // tests that the index after the last provider gives null.
  static std::vector<std::string> ProviderNames(ServiceID s) {
    InterfacePtr<IK2ServiceRegistry> reg(GetExecutionContextSession(), IID_IK2SERVICEREGISTRY);
    std::vector<std::string> names;
    for (int32 i = 0; i < reg->GetServiceProviderCount(s); ++i) {
      InterfacePtr<IK2ServiceProvider> sp(reg->QueryNthServiceProvider(s, i));
      PMString n;
      sp->GetName(&n);
      names.push_back(n.GetUTF8String());
    }
    InterfacePtr<IK2ServiceProvider> past(reg->QueryNthServiceProvider(s, int32(names.size())));
    EXPECT_FALSE(past);
    return names;
  }
};

TEST_F(PlugInsTest, RefusingPlugInIsReportedAndOthersLoad) {
  int loaded = 0;
  for (auto& p : host::Application::Instance().PlugIns()) {
    // Stops the test with the file and its problem before the plug-in pointer is used below.
    ASSERT_NE(p.plugin, nullptr) << p.file << ": " << p.problem;
    if (p.plugin->GetName() == "TestRefusing") {
      EXPECT_FALSE(p.loaded);
      EXPECT_EQ(p.problem, "refused to load");
    } else {
      EXPECT_TRUE(p.loaded) << p.file;
      ++loaded;
    }
  }
  // TestProvider and TestUser; the refusing plug-in is the one left out.
  EXPECT_EQ(loaded, 2);
  // Nothing of the refused plug-in was registered.
  Utils<ITestCounter> counter;
  // The counter was added to the same utils boss by a plug-in that did load. Finding it shows that
  // the null result below comes from the refusal and not from the boss.
  EXPECT_TRUE(counter);
  InterfacePtr<IPMUnknown> refusedAddIn(host::Application::Instance().GetUtilsBoss(), PMIID{0x7201});
  EXPECT_FALSE(refusedAddIn);

  InterfacePtr<IPlugInList> list(GetExecutionContextSession(), IID_IPLUGINLIST);
  ASSERT_TRUE(list);
  EXPECT_EQ(list->GetMajorVersionNumber(PluginID{0x7000}), 1);
  EXPECT_EQ(list->GetMinorVersionNumber(PluginID{0x7000}), 2);
  // A refused plug-in and an ID nobody uses both give -1, so the version alone cannot tell them
  // apart.
  EXPECT_EQ(list->GetMajorVersionNumber(PluginID{0x7200}), -1);
  EXPECT_EQ(list->GetMajorVersionNumber(PluginID{0x4242}), -1);
}

TEST_F(PlugInsTest, ServicesInRegistrationOrderOneInstancePerProvider) {
  // The order is the one in the provider plug-in's ServiceProviderClasses. Sorting by class ID
  // would put A (0x7001) before B (0x7002).
  EXPECT_EQ(ProviderNames(kTestService), (std::vector<std::string>{"B", "A", "Multi"}));
  EXPECT_EQ(ProviderNames(kOtherTestService), (std::vector<std::string>{"Multi"}));

  InterfacePtr<IK2ServiceRegistry> reg(GetExecutionContextSession(), IID_IK2SERVICEREGISTRY);
  // Index 1 in B, A, Multi is provider A, the one asked for by class ID further down.
  InterfacePtr<IK2ServiceProvider> first(reg->QueryNthServiceProvider(kTestService, 1));
  InterfacePtr<ITestCounter> c1(first, ITestCounter::kDefaultIID);
  // Start-up has already called Next(), but on the counter of the utils boss. Provider A has its
  // own, which starts at 1.
  EXPECT_EQ(c1->Next(), 1);
  InterfacePtr<IK2ServiceProvider> again(reg->QueryServiceProviderByClassID(kTestService, kTestProviderA));
  InterfacePtr<ITestCounter> c2(again, ITestCounter::kDefaultIID);
  // Both routes must reach the same object, and the count going on to 2 confirms that its state is
  // shared.
  EXPECT_EQ(c2.get(), c1.get());
  EXPECT_EQ(c2->Next(), 2);
}

TEST_F(PlugInsTest, InterfaceAddedByOnePlugInIsFoundByAnother) {
  // The user plug-in's start-up used the provider plug-in's counter on the utils boss
  // and its recorder on the session.
  InterfacePtr<ITestRecorder> rec(GetExecutionContextSession(), ITestRecorder::kDefaultIID);
  ASSERT_TRUE(rec);
  // 1000 plus the first value of the counter on the utils boss, 1. Without either interface at
  // start-up nothing would have been recorded and this would be 0.
  EXPECT_EQ(rec->Last(), 1001);

  InterfacePtr<IObjectModel> om(GetExecutionContextSession(), IID_IOBJECTMODEL);
  InterfacePtr<IClassInfo> info(om->QueryClassInfo(kTestProviderA));
  ASSERT_TRUE(info);
  ImplementationID impl = info->GetImplementation(IID_IK2SERVICEPROVIDER);
  EXPECT_EQ(impl, ImplementationID{0x7021});
  // The implementation ID found through the class leads back to the plug-in that registered it.
  EXPECT_EQ(om->GetPlugIn(impl), PluginID{0x7000});
  EXPECT_FALSE(om->QueryClassInfo(ClassID{0x4242}));
}

// In-process plug-ins whose registrations are at fault: each is refused with a
// notice that names the ID, and what loaded before keeps its own registrations.
class FaultyPlugIn : public PlugIn {
 public:
  FaultyPlugIn(PluginID id, const char* name, std::vector<FactoryEntry> factories, ClassID cls,
               ImplementationID impl)
      : PlugIn(id, name, 1, 0), factories_(std::move(factories)), cls_(cls), impl_(impl) {
    // Done in the body because it passes the address of a member, which does not exist yet while
    // the base constructor runs.
    SetFactories(&factories_);
  }
  void DeclareResources(host::ObjectModel& om) override {
    om.DeclareClass(cls_, kInvalidClass, GetPluginID(), {{ITestCounter::kDefaultIID, impl_}});
  }

 private:
  std::vector<FactoryEntry> factories_;
  ClassID cls_;
  ImplementationID impl_;
};

// Fills the factory entries, which are there to claim an implementation ID and not to make
// objects.
void MakeNothing(IPMUnknown*, host::ImplSlot&) {}

TEST_F(PlugInsTest, RegistrationsAtFaultAreRefusedNamingTheID) {
  struct Case {
    const char* name;
    std::vector<PlugIn::FactoryEntry> factories;
    ClassID cls;
    ImplementationID impl;
    const char* problem;
  };
  // Each case has one fault. The first claims the implementation ID of provider A, the second its
  // class ID with an unused implementation ID, and the third names an implementation with no
  // factory behind it.
  const Case cases[] = {
      {"TakesAnImplementationID", {{ImplementationID{0x7021}, &MakeNothing}}, ClassID{0x7301},
       ImplementationID{0x7021}, "refused: implementation ID 0x7021 is already registered by plug-in 0x7000"},
      {"TakesAClassID", {{ImplementationID{0x7302}, &MakeNothing}}, kTestProviderA, ImplementationID{0x7302},
       "refused: class ID 0x7001 is already declared by plug-in 0x7000"},
      {"LacksAFactory", {}, ClassID{0x7303}, ImplementationID{0x7304},
       "refused: interface 0x7010 of class 0x7303 needs implementation ID 0x7304, which no plug-in registers"},
  };
  auto& app = host::Application::Instance();
  // The application is given raw pointers. Holding the plug-ins by unique_ptr keeps their
  // addresses unchanged when the vector grows.
  std::vector<std::unique_ptr<FaultyPlugIn>> plugins;
  host::ScriptedAlerts alerts;
  for (const Case& c : cases) {
    // The three share one plug-in ID, so the loop after loading has to find them by name.
    plugins.push_back(std::make_unique<FaultyPlugIn>(PluginID{0x7300}, c.name, c.factories, c.cls, c.impl));
    app.AddPlugIn(plugins.back().get());
  }
  app.LoadPending();
  for (const Case& c : cases) {
    const host::LoadedPlugIn* lp = nullptr;
    for (auto& p : app.PlugIns())
      if (p.plugin && p.plugin->GetName() == c.name) lp = &p;
    ASSERT_TRUE(lp) << c.name;
    EXPECT_FALSE(lp->loaded) << c.name;
    EXPECT_EQ(lp->problem, c.problem) << c.name;
  }
  ASSERT_EQ(alerts.Count(host::AlertRecord::kSystemNotice), std::size(cases));
  // Notices come in the order the plug-ins were added, so the first one names the ID of the first
  // case.
  EXPECT_NE(alerts.Alerts()[0].message.find("0x7021"), std::string::npos);
  // The first registrations stand: the provider plug-in's class and implementation.
  InterfacePtr<IObjectModel> om(GetExecutionContextSession(), IID_IOBJECTMODEL);
  InterfacePtr<IClassInfo> info(om->QueryClassInfo(kTestProviderA));
  ASSERT_TRUE(info);
  EXPECT_EQ(info->GetImplementation(IID_IK2SERVICEPROVIDER), ImplementationID{0x7021});
  EXPECT_EQ(om->GetPlugIn(ImplementationID{0x7021}), PluginID{0x7000});
  EXPECT_FALSE(om->QueryClassInfo(ClassID{0x7303}));
  EXPECT_EQ(ProviderNames(kTestService), (std::vector<std::string>{"B", "A", "Multi"}));
}

TEST(Alerts, ScriptAnswersQuestionsAndRecordsAlerts) {
  // The three answers go to the three questions. The error alert takes none of them but is
  // recorded, which makes four alerts.
  host::ScriptedAlerts alerts({2, 0, 7});
  CAlert::ErrorAlert(PMString("Something failed"));
  EXPECT_EQ(CAlert::ModalAlert(PMString("Replace?"), PMString("OK"), PMString("Cancel"), kNullString, 1, 2), 2);
  // 0 takes the default button; an answer beyond the buttons does too.
  EXPECT_EQ(CAlert::ModalAlert(PMString("Again?"), PMString("OK"), PMString("Cancel"), kNullString, 1, 2), 1);
  // The default here is button 2, so the answer 7, which is beyond both buttons, gives 2 and not
  // 1.
  EXPECT_EQ(CAlert::ModalAlert(PMString("More?"), PMString("Yes"), PMString("No"), kNullString, 2, 2), 2);
  ASSERT_EQ(alerts.Alerts().size(), 4u);
  EXPECT_EQ(alerts.Alerts()[0].kind, host::AlertRecord::kError);
  EXPECT_EQ(alerts.Alerts()[0].message, "Something failed");
  // The empty third label is not recorded as a button.
  EXPECT_EQ(alerts.Alerts()[1].buttons, (std::vector<std::string>{"OK", "Cancel"}));
}

TEST(Alerts, DontShowAgainSuppressesLaterWarnings) {
  // The suppressed set belongs to the shared sink and outlives a test, so it is emptied here and
  // again at the end.
  host::AlertSink::Instance().SetSuppressed({});
  host::ScriptedAlerts alerts;
  // Answering 2 is what makes the warning's number suppressed from then on.
  host::AlertSink::Instance().SetHandler([](const host::AlertRecord&) -> int16 { return 2; });
  CAlert::WarningAlertWithDontShowAgain(PMString("Careful"), 0xA9B01);
  host::AlertSink::Instance().ResetHandler();
  host::ScriptedAlerts after;
  CAlert::WarningAlertWithDontShowAgain(PMString("Careful"), 0xA9B01);
  // Suppression goes by number: 0xA9B01 stays silent while 0xA9B00 is still shown.
  CAlert::WarningAlertWithDontShowAgain(PMString("Other"), 0xA9B00);
  ASSERT_EQ(after.Alerts().size(), 1u);
  EXPECT_EQ(after.Alerts()[0].message, "Other");
  host::AlertSink::Instance().SetSuppressed({});
}

}  // namespace
