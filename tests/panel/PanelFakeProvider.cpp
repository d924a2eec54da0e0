// A pattern provider plug-in for the panel tests (see PanelFakes.h).
#include <string>

#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrPatternProvider.h"
#include "tests/panel/PanelFakes.h"
#include "patterndata/PatternRows.h"
#include "values/TslMgrPatternData.h"
#include "host/objects/CServiceProvider.h"
#include "host/objects/PlugIn.h"

namespace {

using T = ITslMgrData;

// The rows' choice parameters offer "a", "b" and "c".
TslMgrPatternData MakePattern(const char* name, std::vector<mossgate::ParamRow> rows) {
  // Every value goes into a string the program drops; the colour paints the box.
  std::string body = "(", colour = "0 0 0 1 setcmykcolor";
  // Placeholders count from 1 and the vector from 0, so row n - 1 fills ~!~n.
  for (size_t n = 1; n <= rows.size(); ++n) {
    // A colour value is PostScript code, not text, so it stays out of the string and replaces the
    // default black. With several colour rows the last one paints the box.
    if (rows[n - 1].type == T::kColorParam) colour = "~!~" + std::to_string(n);
    else body += "~!~" + std::to_string(n) + " ";
    if (rows[n - 1].type == T::kChoiceParam) rows[n - 1].choices = mossgate::Choices({"a", "b", "c"});
  }
  // For the nine rows of kAllTypesPattern the string holds ~!~1 to ~!~3 and ~!~5 to ~!~9, and ~!~4
  // stands after the pop as the colour. Tests find the filled-in string in the artwork, as in
  // "(0.5 10 45 b 3 1.5 ant true".
  return mossgate::PatternFromRows(
      name, mossgate::PatternHeader("~!~w ~!~h ", false) + body + ") pop " + colour + " 0 0 ~!~w ~!~h rectfill\n", rows);
}

class Provider : public CPMUnknown<ITslMgrPatternProvider> {
 public:
  explicit Provider(IPMUnknown* boss) : CPMUnknown<ITslMgrPatternProvider>(boss) {}
  const std::vector<TslMgrPatternData>& GetPatterns() override {
    // The order of the rows sets the parameter numbers: pf.Text is 8 here, the number the panel
    // tests type into. Each call rebuilds the list, which replaces what an earlier returned
    // reference shows.
    patterns_ = {MakePattern(kAllTypesPattern, {{"pf.Percent", T::kPercentParam, "50"},
                                                {"pf.Measure", T::kMeasurementParam, "10"},
                                                {"pf.Angle", T::kAngleParam, "45"},
                                                {"pf.Colour", T::kColorParam, "0 0 0 1 setcmykcolor"},
                                                {"pf.Choice", T::kChoiceParam, "b"},
                                                {"pf.Integer", T::kIntegerParam, "3"},
                                                {"pf.Scaled", T::kScaledRealParam, "1.5"},
                                                {"pf.Text", T::kTextParam, "hello"},
                                                {"pf.Boolean", T::kBooleanParam, "true"}}),
                 MakePattern(kUntypedPattern, {{"pf.Text", T::kTextParam, "x"}, {"pf.Odd", T::ParamType(3), "1"}})};
    return patterns_;
  }
  std::map<PMString, PatternModifierInterface*> GetPatternNameModifierMap() const override { return {}; }

 private:
  // A member, because GetPatterns returns a reference that must outlive the call.
  std::vector<TslMgrPatternData> patterns_;
};
REGISTER_PMINTERFACE(Provider, 0x7682);

class ServiceProvider : public CServiceProvider {
 public:
  explicit ServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
  ServiceID GetServiceID() override { return ServiceID{0xA3201}; }
};
REGISTER_PMINTERFACE(ServiceProvider, 0x7684);

class FakePlugIn : public PlugIn {
 public:
  FakePlugIn() : PlugIn(PluginID{0x7680}, "PanelFake", 1, 0) {}
  // One class carries both interfaces; the implementation numbers must match those registered
  // above, 0x7684 and 0x7682.
  void DeclareResources(host::ObjectModel& om) override {
    om.DeclareClass(ClassID{0x7681}, kInvalidClass, GetPluginID(),
                    {{IID_IK2SERVICEPROVIDER, ImplementationID{0x7684}}, {PMIID{0xA3201}, ImplementationID{0x7682}}});
  }
  // Names the class declared in DeclareResources, so the two numbers must change together.
  std::vector<ClassID> ServiceProviderClasses() const override { return {ClassID{0x7681}}; }
};

FakePlugIn gPlugIn;

}  // namespace

DEFINE_PLUGIN_ENTRY(gPlugIn)
