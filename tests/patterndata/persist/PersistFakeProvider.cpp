// One source, built into two fake provider plug-ins (FAKE_KIND selects which):
// the first offers barcode patterns under their real name keys, so that old
// records find their provider's current pattern; both offer a pattern whose
// name translates to the same text.
#include <string>
#include <vector>

#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrPatternProvider.h"
#include "patterndata/PatternRows.h"
#include "contracts/TslMgrID.h"
#include "values/TslMgrPatternData.h"
#include "host/commands/CommandIDs.h"
#include "host/model/DocSignals.h"
#include "host/objects/CServiceProvider.h"
#include "host/objects/PlugIn.h"

namespace {

// Template "% store <name>", parameters s1..sN. Parameter 1 carries the fields
// that the stored record does not hold, so a read can be seen to restore them.
TslMgrPatternData StorePattern(const char* name, int count) {
  static char const* const kKeys[] = {"s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8", "s9", "s10", "s11", "s12"};
  std::vector<mossgate::ParamRow> rows;
  for (int n = 1; n <= count; ++n) rows.push_back({kKeys[n - 1], kTextParam, ""});
  rows[0].choices = mossgate::Choices({"x", "y"});
  rows[0].minimum = 1.0;
  rows[0].maximum = 99.0;
  rows[0].widgetFlags = kWidgetFlagsTextXOffset;
  rows[0].maxChars = 12;
  rows[0].rules = {{"^[^!]*$", true, "msg.NoBang"}};
  return mossgate::PatternFromRows(name, "% store " + std::string(name) + "\n", rows);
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
