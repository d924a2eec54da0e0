// A pattern provider plug-in for the suite tests (see SuiteFakes.h).
#include <string>

#include "ITslMgrData.h"
#include "ITslMgrErrorMessageProvider.h"
#include "ITslMgrPatternProvider.h"
#include "PatternModifierInterface.h"
#include "SuiteFakes.h"
#include "TslMgrParamInfo.h"
#include "TslMgrPatternData.h"
#include "host/objects/CServiceProvider.h"
#include "host/objects/PlugIn.h"

namespace {

int gModifications = 0;
int gRefuseAt = 0;

TslMgrPatternData MakePattern(const char* name, const char* tag) {
  TslMgrPatternData p(std::string("%!PS-Adobe 2.0 EPSF-1.2 \n%%BoundingBox: 0 0 ~!~w ~!~h \n% ") + tag +
                      "\n(~!~1 ) pop ~!~3 0 0 ~!~w ~!~h rectfill\n");
  using T = ITslMgrData;
  struct Row { const char* key; T::ParamType type; const char* value; };
  int n = 0;
  for (Row row : {Row{kDataParam, T::kTextParam, "1"}, Row{kSizeParam, T::kMeasurementParam, "10"},
                  Row{kColourParam, T::kColorParam, "0 0 0 1 setcmykcolor"}}) {
    TslMgrParamInfo param;
    PMString value(row.value, PMString::kNotTranslatable);
    param.Set(PMString(row.key), row.type, ++n, &value, nullptr, nullptr, nullptr, nullptr, -40, nullptr, nullptr);
    if (n == 1) param.AddValidation("^[0-9]+$", 1, PMString("msg.Digits"));
    p.AddParam(param);
  }
  p.SetName(PMString(name));
  return p;
}

class CountingModifier : public PatternModifierInterface {
 public:
  ErrorCode ModifyPattern(TslMgrPatternData&, const UIDRef&) override {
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
    patterns_ = {MakePattern(kCountedPattern, "counted"), MakePattern(kSecondPattern, "second")};
    return patterns_;
  }
  std::map<PMString, PatternModifierInterface*> GetPatternNameModifierMap() const override {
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
  std::map<PMString, PMString> GetErrorMessageMap() override { return {{PMString(kDataParam), PMString(kCannotRender)}}; }
};
REGISTER_PMINTERFACE(ErrorMessages, 0x7385);

class FakePlugIn : public PlugIn {
 public:
  FakePlugIn() : PlugIn(PluginID{0x7380}, "SuiteFake", 1, 0) {}
  void DeclareResources(host::ObjectModel& om) override {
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
