// One source, built into two fake provider plug-ins (FAKE_KIND selects which):
// the first offers barcode patterns under their real name keys, so that old
// records find their provider's current pattern; both offer a pattern whose
// name translates to the same text.
#include <string>
#include <vector>

#include "ITslMgrData.h"
#include "ITslMgrPatternProvider.h"
#include "TslMgrID.h"
#include "TslMgrParamInfo.h"
#include "TslMgrPatternData.h"
#include "host/commands/CommandIDs.h"
#include "host/model/DocSignals.h"
#include "host/objects/CServiceProvider.h"
#include "host/objects/PlugIn.h"

namespace {

// Template "% store <name>", parameters s1..sN. Parameter 1 carries the fields
// that the stored record does not hold, so a read can be seen to restore them.
TslMgrPatternData StorePattern(const char* name, int count) {
  TslMgrPatternData p("% store " + std::string(name) + "\n");
  for (int n = 1; n <= count; ++n) {
    TslMgrParamInfo param;
    PMString const value("", PMString::kNotTranslatable);
    std::vector<PMString> const choices{PMString("x", PMString::kNotTranslatable),
                                        PMString("y", PMString::kNotTranslatable)};
    PMReal const minimum = 1.0, maximum = 99.0;
    int const maxChars = 12;
    if (n == 1) {
      param.Set(PMString("s1"), ITslMgrData::kTextParam, 1, &value, &choices, nullptr, &minimum, &maximum, 28,
                &maxChars, nullptr);
      param.AddValidation("^[^!]*$", 1, PMString("msg.NoBang"));
    } else {
      param.Set(PMString(("s" + std::to_string(n)).c_str()), ITslMgrData::kTextParam, n, &value, nullptr, nullptr,
                nullptr, nullptr, -40, nullptr, nullptr);
    }
    p.AddParam(param);
  }
  p.SetName(PMString(name));
  return p;
}

class Provider : public CPMUnknown<ITslMgrPatternProvider> {
 public:
  explicit Provider(IPMUnknown* boss) : CPMUnknown<ITslMgrPatternProvider>(boss) {}
  std::vector<TslMgrPatternData> const& GetPatterns() override {
    patterns_.clear();
#if FAKE_KIND == 1
    for (auto [name, count] : std::vector<std::pair<const char*, int>>{
             {"0xA9B001kCode39PatternName", 12},
             {"0xA9B001kCode128PatternName", 12},
             {"0xA9B001kEAN2PatternName", 12},
             {"0xA9B001kEAN5PatternName", 12},
             {"0xA9B001kEAN13PatternName", 10},
             {"0xA9B001kFIMPatternName", 3},
             {"0xA9B001kRSS14PatternName", 4},
             {"0xA9B001kCode128OptimizedPatternName", 5},
             {"fake.Plain", 3},
             {"fake.TwinA", 1}})
      patterns_.push_back(StorePattern(name, count));
#else
    patterns_.push_back(StorePattern("fake.TwinB", 1));
#endif
    return patterns_;
  }
  std::map<PMString, PatternModifierInterface*> GetPatternNameModifierMap() const override { return {}; }

 private:
  std::vector<TslMgrPatternData> patterns_;
};
REGISTER_PMINTERFACE(Provider, 0x7410 + FAKE_KIND);

class ServiceProvider : public CServiceProvider {
 public:
  explicit ServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
  ServiceID GetServiceID() override { return kTslMgrPatternProviderService; }
};
REGISTER_PMINTERFACE(ServiceProvider, 0x7430 + FAKE_KIND);

// A responder of the host's after-open-document service, with a flag.
class AfterOpenResponder : public CServiceProvider {
 public:
  explicit AfterOpenResponder(IPMUnknown* boss) : CServiceProvider(boss) {}
  ServiceID GetServiceID() override { return kAfterOpenDocSignalResponderService; }
};
REGISTER_PMINTERFACE(AfterOpenResponder, 0x7450 + FAKE_KIND);

// Responders of other plug-ins beside the core's own.
constexpr ClassID kResponderClass{0x7460 + FAKE_KIND - 1};

class FakePlugIn : public PlugIn {
 public:
  FakePlugIn() : PlugIn(PluginID{0x7400 + FAKE_KIND}, FAKE_NAME, 1, 0) {}
  void DeclareResources(host::ObjectModel& om) override {
    om.DeclareClass(ClassID{0x7440 + FAKE_KIND}, kInvalidClass, GetPluginID(),
                    {{IID_IK2SERVICEPROVIDER, ImplementationID{0x7430 + FAKE_KIND}},
                     {IID_ITSLMGRPATTERNPROVIDER, ImplementationID{0x7410 + FAKE_KIND}}});
    om.DeclareClass(kResponderClass, kInvalidClass, GetPluginID(),
                    {{IID_IK2SERVICEPROVIDER, ImplementationID{0x7450 + FAKE_KIND}}, {IID_IBOOLDATA, kBoolDataImpl}});
  }
  std::vector<ClassID> ServiceProviderClasses() const override {
    return {ClassID{0x7440 + FAKE_KIND}, kResponderClass};
  }
};

FakePlugIn gPlugIn;

}  // namespace

DEFINE_PLUGIN_ENTRY(gPlugIn)
