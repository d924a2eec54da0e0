// A pattern provider plug-in for the suite tests (see SuiteFakes.h).
#include <string>

#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrErrorMessageProvider.h"
#include "contracts/ITslMgrPatternProvider.h"
#include "contracts/PatternModifierInterface.h"
#include "patterndata/PatternRows.h"
#include "tests/core/suite/SuiteFakes.h"
#include "values/TslMgrPatternData.h"
#include "host/objects/CServiceProvider.h"
#include "host/objects/PlugIn.h"

namespace {

// Both values live at file scope because the modifier changes them while the separate control
// object reads and sets them; they keep their state until ResetCounts clears them.
int gModifications = 0;
int gRefuseAt = 0;

// The two patterns differ only in name and in the tag comment of the template. Row order fixes the
// parameter numbers: ~!~1 takes the text and ~!~3 the colour, so the value "42" yields "(42 )
// pop", which the tests search for in the artwork.
TslMgrPatternData MakePattern(const char* name, const char* tag) {
  return mossgate::PatternFromRows(
      name, mossgate::PatternHeader("~!~w ~!~h ", false) + "% " + tag + "\n(~!~1 ) pop ~!~3 0 0 ~!~w ~!~h rectfill\n",
      {{kDataParam, kTextParam, "1", {}, {}, {}, 0, kWidgetFlagsNone, {}, {}, {}, {{"^[0-9]+$", true, "msg.Digits"}}},
       {kSizeParam, kMeasurementParam, "10"},
       {kColourParam, kColorParam, "0 0 0 1 setcmykcolor"}});
}

class CountingModifier : public PatternModifierInterface {
 public:
  ErrorCode ModifyPattern(TslMgrPatternData&, const UIDRef&) override {
    // Counting comes before the refusal, so a refused call is counted too. After RefuseCall(2) the
    // first call lowers gRefuseAt to 1 and succeeds, the second reaches 0 and refuses, and later
    // calls succeed again because 0 disarms the check.
    ++gModifications;
    if (gRefuseAt > 0 && --gRefuseAt == 0) return kRefusedCode;
    return kSuccess;
  }
  ErrorCode PostModify(TslMgrPatternData&) override { return kSuccess; }
  void Reset() override {}
};

class Provider : public CPMUnknown<ITslMgrPatternProvider> {
 public:
  explicit Provider(IPMUnknown* boss) : CPMUnknown<ITslMgrPatternProvider>(boss) {}
  const std::vector<TslMgrPatternData>& GetPatterns() override {
    // Each call rebuilds the member vector, so references to elements from an earlier call don't
    // survive the next one.
    patterns_ = {MakePattern(kCountedPattern, "counted"), MakePattern(kSecondPattern, "second")};
    return patterns_;
  }
  std::map<PMString, PatternModifierInterface*> GetPatternNameModifierMap() const override {
    // One static modifier serves both names, so the count runs across both patterns and the
    // pointers outlive the returned map; the receiver must not delete them.
    static CountingModifier modifier;
    return {{PMString(kCountedPattern), &modifier}, {PMString(kSecondPattern), &modifier}};
  }

 private:
  std::vector<TslMgrPatternData> patterns_;
};
REGISTER_PMINTERFACE(Provider, 0x7382);

class Control : public CPMUnknown<ISuiteFakeControl> {
 public:
  explicit Control(IPMUnknown* boss) : CPMUnknown<ISuiteFakeControl>(boss) {}
  int Modifications() const override { return gModifications; }
  void RefuseCall(int n) override { gRefuseAt = n; }
  // This also cancels a pending refusal, so a test must call RefuseCall after it, not before.
  void ResetCounts() override { gModifications = gRefuseAt = 0; }
};
REGISTER_PMINTERFACE(Control, 0x7383);

class ServiceProvider : public CServiceProvider {
 public:
  explicit ServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
  ServiceID GetServiceID() override { return ServiceID{0xA3201}; }
};
REGISTER_PMINTERFACE(ServiceProvider, 0x7384);

class ErrorMessages final : public CPMUnknown<ITslMgrErrorMessageProvider> {
 public:
  explicit ErrorMessages(IPMUnknown* boss) : CPMUnknown<ITslMgrErrorMessageProvider>(boss) {}
  // The key is a parameter name, so only a failure while setting p.Data finds a message here.
  std::map<PMString, PMString> GetErrorMessageMap() override { return {{PMString(kDataParam), PMString(kCannotRender)}}; }
};
REGISTER_PMINTERFACE(ErrorMessages, 0x7385);

class FakePlugIn : public PlugIn {
 public:
  FakePlugIn() : PlugIn(PluginID{0x7380}, "SuiteFake", 1, 0) {}
  void DeclareResources(host::ObjectModel& om) override {
    // The three interfaces share one boss because the fixture finds the service provider by this
    // class and queries the control from it. Each implementation number must match its
    // REGISTER_PMINTERFACE line.
    om.DeclareClass(kSuiteFakeProviderBoss, kInvalidClass, GetPluginID(),
                    {{IID_IK2SERVICEPROVIDER, ImplementationID{0x7384}},
                     {PMIID{0xA3201}, ImplementationID{0x7382}},
                     {IID_ISUITEFAKECONTROL, ImplementationID{0x7383}}});
    // Error messages: the core's service provider, this plug-in's message map.
    om.DeclareClass(ClassID{0x7386}, kInvalidClass, GetPluginID(),
                    {{IID_IK2SERVICEPROVIDER, ImplementationID{0xA9B2E}},
                     {IID_ITSLMGRERRORMESSAGEPROVIDER, ImplementationID{0x7385}}});
  }
  std::vector<ClassID> ServiceProviderClasses() const override { return {kSuiteFakeProviderBoss, ClassID{0x7386}}; }
};

FakePlugIn gPlugIn;

}  // namespace

DEFINE_PLUGIN_ENTRY(gPlugIn)
