// Registers providers of a test service and adds interfaces to host classes.
#include "tests/host/objects/TestInterfaces.h"
#include "host/objects/PlugIn.h"

namespace {

// One template gives three providers, told apart by kName: 1 is "A", 2 is "B" and 3 is "Multi",
// the only one that offers both services.
template <uint32 kName>
class NamedProvider : public CServiceProvider {
 public:
  using CServiceProvider::CServiceProvider;
  void GetName(PMString* name) override { *name = PMString(kName == 1 ? "A" : kName == 2 ? "B" : "Multi"); }
  ServiceID GetServiceID() override { return kTestService; }
  // False for A and B, which are registered under the single ID from GetServiceID.
  bool16 HasMultipleIDs() const override { return kName == 3; }
  void GetServiceIDs(std::vector<ServiceID>& ids) override {
    ids.push_back(kTestService);
    ids.push_back(kOtherTestService);
  }
};
REGISTER_PMINTERFACE(NamedProvider<1>, 0x7021);
REGISTER_PMINTERFACE(NamedProvider<2>, 0x7022);
REGISTER_PMINTERFACE(NamedProvider<3>, 0x7023);

// Counts calls; one counter per boss, so one provider instance shows as one sequence.
class Counter : public CPMUnknown<ITestCounter> {
 public:
  using CPMUnknown::CPMUnknown;
  // Counts before returning, so the first call gives 1.
  int32 Next() override { return ++n_; }

 private:
  int32 n_ = 0;
};
REGISTER_PMINTERFACE(Counter, 0x7024);

class Recorder : public CPMUnknown<ITestRecorder> {
 public:
  using CPMUnknown::CPMUnknown;
  // Keeps just the latest value; Last() gives 0 until something is recorded.
  void Record(int32 v) override { last_ = v; }
  int32 Last() const override { return last_; }

 private:
  int32 last_ = 0;
};
REGISTER_PMINTERFACE(Recorder, 0x7025);

class TestProviderPlugIn : public PlugIn {
 public:
  TestProviderPlugIn() : PlugIn(PluginID{0x7000}, "TestProvider", 1, 2) {}
  void DeclareResources(host::ObjectModel& om) override {
    PluginID me = GetPluginID();
    // A and B name the same counter implementation, but each object has its own count.
    om.DeclareClass(kTestProviderA, kInvalidClass, me,
                    {{IID_IK2SERVICEPROVIDER, ImplementationID{0x7021}}, {ITestCounter::kDefaultIID, ImplementationID{0x7024}}});
    om.DeclareClass(kTestProviderB, kInvalidClass, me,
                    {{IID_IK2SERVICEPROVIDER, ImplementationID{0x7022}}, {ITestCounter::kDefaultIID, ImplementationID{0x7024}}});
    om.DeclareClass(kTestProviderMulti, kInvalidClass, me, {{IID_IK2SERVICEPROVIDER, ImplementationID{0x7023}}});
    // These two go on host classes, where the user plug-in finds them at start-up.
    om.AddInToClass(kUtilsBoss, ITestCounter::kDefaultIID, ImplementationID{0x7024}, me);
    om.AddInToClass(kSessionBoss, ITestRecorder::kDefaultIID, ImplementationID{0x7025}, me);
  }
  std::vector<ClassID> ServiceProviderClasses() const override {
    // B stands before A, against the order of their class IDs, so the test can tell registration
    // order from ID order.
    return {kTestProviderB, kTestProviderA, kTestProviderMulti};
  }
};

TestProviderPlugIn gPlugIn;

}  // namespace

DEFINE_PLUGIN_ENTRY(gPlugIn)
