// One source, built into several fake provider plug-ins (FAKE_KIND selects which).
#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/core/store/FakeProviders.h"
#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrErrorMessageProvider.h"
#include "contracts/ITslMgrPatternProvider.h"
#include "contracts/PatternModifierInterface.h"
#include "patterndata/PatternRows.h"
#include "values/TslMgrPatternData.h"
#include "decorative/Qltr1ID.h"
#include "host/objects/CServiceProvider.h"
#include "host/objects/PlugIn.h"

namespace {

// Each plug-in built from this source has its own copy. The modifiers append a letter and their
// tag, so a reset, modify and post-modify by modifier 1 read "R1M1P1".
std::string gCalls;
bool gFailModify = false;

// This is a plain substring search, so any separator works in the list, but no fake's name may be
// contained in another's. An unset variable lists nothing.
bool Listed(const char* kind) {
  const char* list = std::getenv("TEST_STORE_FAKES");
  return list && std::strstr(list, kind);
}

// The body follows the header in the template, where the store tests look for it to tell which
// provider a pattern came from.
[[maybe_unused]] TslMgrPatternData MakePattern(const char* name, const char* body) {
  return mossgate::PatternFromRows(name, mossgate::PatternHeader("~!~w ~!~h ", false) + body,
                                   {{"0xA9B00kTslMgrCrossSizeKey", kMeasurementParam, "10"}});
}

class FakeModifier : public PatternModifierInterface {
 public:
  explicit FakeModifier(char tag) : tag_(tag) {}
  ErrorCode ModifyPattern(TslMgrPatternData&, const UIDRef&) override {
    gCalls += std::string("M") + tag_;
    // The call is logged before the failure is returned, so a failed modify still shows in the
    // log. The store tests expect this same 5 back from the utility.
    return gFailModify ? 5 : 0;
  }
  ErrorCode PostModify(TslMgrPatternData&) override {
    gCalls += std::string("P") + tag_;
    return 0;
  }
  void Reset() override { gCalls += std::string("R") + tag_; }

 private:
  char tag_;
};

class Provider : public CPMUnknown<ITslMgrPatternProvider> {
 public:
  explicit Provider(IPMUnknown* boss) : CPMUnknown<ITslMgrPatternProvider>(boss) {}
  const std::vector<TslMgrPatternData>& GetPatterns() override {
    // The list is a member and is rebuilt on each call; without the clear, a second scan would get
    // every pattern twice. Rebuilding also ends the life of the elements a caller saw through the
    // earlier reference.
    patterns_.clear();
#if FAKE_KIND == 1
    patterns_.push_back(MakePattern("fake.One", "% plain one\n"));
    patterns_.push_back(MakePattern("fake.Two", "% plain two\n"));
#elif FAKE_KIND == 2
    // Kind 1 offers fake.Two as well, with another body, so a test can see which of the two the
    // store kept.
    patterns_.push_back(MakePattern("fake.Two", "% modified two\n"));
    patterns_.push_back(MakePattern("fake.Three", "% modified three\n"));
#elif FAKE_KIND == 4
    patterns_.push_back(MakePattern("fake.Quilt", "% quilt\n"));
#endif
    return patterns_;
  }
  std::map<PMString, PatternModifierInterface*> GetPatternNameModifierMap() const override {
    std::map<PMString, PatternModifierInterface*> map;
#if FAKE_KIND == 2
    // The map hands out bare pointers, so the modifiers are static and outlive this call.
    static FakeModifier one('1'), two('2');
    // The pattern fake.One itself comes from kind 1, so this entry works only if the store
    // collects modifiers apart from patterns. fake.Three gets no modifier on purpose of the same
    // test, which expects no calls for it.
    map[PMString("fake.One")] = &one;
    map[PMString("fake.Two")] = &two;
#endif
    return map;
  }

 private:
  std::vector<TslMgrPatternData> patterns_;
};
// Adding the kind keeps the IDs of fakes loaded together apart: kind 2 registers 0x7312 here and
// kind 4 registers 0x7314.
REGISTER_PMINTERFACE(Provider, 0x7310 + FAKE_KIND);

class CallLog : public CPMUnknown<ITestCallLog> {
 public:
  explicit CallLog(IPMUnknown* boss) : CPMUnknown<ITestCallLog>(boss) {}
  // The pointer is good only until the next logged call or SetFailModify changes the string.
  const char* Calls() const override { return gCalls.c_str(); }
  // Setting the flag also empties the log, so a test calls this before each case, even when the
  // flag stays the same.
  void SetFailModify(bool fail) override {
    gFailModify = fail;
    gCalls.clear();
  }
};
REGISTER_PMINTERFACE(CallLog, 0x7320 + FAKE_KIND);

class ServiceProvider : public CServiceProvider {
 public:
  explicit ServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
  // All kinds answer with the same service ID, which is how one scan of the registry meets them
  // all.
  ServiceID GetServiceID() override { return ServiceID{0xA3201}; }
};
REGISTER_PMINTERFACE(ServiceProvider, 0x7330 + FAKE_KIND);

class ErrorMessages final : public CPMUnknown<ITslMgrErrorMessageProvider> {
 public:
  explicit ErrorMessages(IPMUnknown* boss) : CPMUnknown<ITslMgrErrorMessageProvider>(boss) {}
  std::map<PMString, PMString> GetErrorMessageMap() override {
    std::map<PMString, PMString> map;
#if FAKE_KIND == 1
    // Both kinds name p.Shared with different messages, which shows whose entry wins, while p.A
    // and p.B show that the maps are merged.
    map[PMString("p.Shared")] = PMString("msg.A");
    map[PMString("p.A")] = PMString("msg.A2");
#elif FAKE_KIND == 2
    map[PMString("p.Shared")] = PMString("msg.B");
    map[PMString("p.B")] = PMString("msg.B2");
#endif
    return map;
  }
};
REGISTER_PMINTERFACE(ErrorMessages, 0x7360 + FAKE_KIND);

[[maybe_unused]] int32 QuiltraVersion(bool major) {
  const char* v = std::getenv("TEST_QUILTRA_VERSION");
  if (!v) return major ? 2 : 0;
  // atoi stops at the dot, so "1.3" gives major 1 and minor 3. A version without a dot has minor
  // 0, and an unset variable means 2.0.
  return major ? std::atoi(v) : std::atoi(std::strchr(v, '.') ? std::strchr(v, '.') + 1 : "0");
}

class FakePlugIn : public PlugIn {
 public:
#if FAKE_KIND == 4
  // The version is read while gPlugIn is being constructed, not in Load, so the variable must be
  // set before the plug-in's module is opened.
  FakePlugIn() : PlugIn(kQltr1PluginID, "FakeQuiltra", QuiltraVersion(true), QuiltraVersion(false)) {}
#else
  FakePlugIn() : PlugIn(PluginID{0x7300 + FAKE_KIND}, FAKE_NAME, 1, 0) {}
#endif
  // Refusing here is what lets a test choose its fakes by name, whichever of them are in the
  // plug-in directory.
  bool16 Load(ISession*) override { return Listed(FAKE_NAME) ? kTrue : kFalse; }
  // Declares two bosses: one for patterns and the call log, one for error messages. The second
  // names an implementation that the core registers, so it cannot be satisfied when the core has
  // not loaded.
  void DeclareResources(host::ObjectModel& om) override {
    std::vector<std::pair<PMIID, ImplementationID>> ifaces{{IID_IK2SERVICEPROVIDER, ImplementationID{0x7330 + FAKE_KIND}},
                                                           {IID_ITESTCALLLOG, ImplementationID{0x7320 + FAKE_KIND}}};
#if FAKE_KIND != 3
    // Kind 3 still offers the pattern service but leaves out the pattern interface, which gives
    // the scan a provider it cannot use.
    ifaces.push_back({PMIID{0xA3201}, ImplementationID{0x7310 + FAKE_KIND}});
#endif
    om.DeclareClass(ClassID{0x7340 + FAKE_KIND}, kInvalidClass, GetPluginID(), ifaces);
    // Error messages: the core's service provider, this plug-in's message map.
    om.DeclareClass(ClassID{0x7350 + FAKE_KIND}, kInvalidClass, GetPluginID(),
                    {{IID_IK2SERVICEPROVIDER, ImplementationID{0xA9B2E}},
                     {IID_ITSLMGRERRORMESSAGEPROVIDER, ImplementationID{0x7360 + FAKE_KIND}}});
  }
  std::vector<ClassID> ServiceProviderClasses() const override {
    // These IDs must match the two classes declared in DeclareResources; for kind 2 they are
    // 0x7342 and 0x7352.
    return {ClassID{0x7340 + FAKE_KIND}, ClassID{0x7350 + FAKE_KIND}};
  }
};

FakePlugIn gPlugIn;

}  // namespace

DEFINE_PLUGIN_ENTRY(gPlugIn)
