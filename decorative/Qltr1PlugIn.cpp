// The decorative plug-in: one provider boss, registered under the
// pattern-provider service, that carries the decorative provider.
#include "contracts/ITslMgrPatternProvider.h"
#include "decorative/Qltr1ID.h"
#include "contracts/TslMgrID.h"
#include "host/objects/CServiceProvider.h"
#include "host/objects/HostIDs.h"
#include "host/objects/PlugIn.h"

namespace {

class Qltr1ServiceProvider : public CServiceProvider {
 public:
  explicit Qltr1ServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
  void GetName(PMString* name) override { name->SetCString("Quiltra Pack Service"); }
  ServiceID GetServiceID() override { return kTslMgrPatternProviderService; }
  bool16 IsDefaultServiceProvider() override { return kFalse; }
  int32 GetInstantiationPolicy() override { return 0; }
  bool16 HasMultipleIDs() const override { return kFalse; }
};

// Version 2.0: the core skips the fills of a Quiltra of 1.2 or older.
class Qltr1PlugIn : public PlugIn {
 public:
  Qltr1PlugIn() : PlugIn(kQltr1PluginID, "OrvaneQuiltra", 2, 0) {}
  void DeclareResources(host::ObjectModel& om) override {
    om.DeclareClass(kQltr1PatternProviderBoss, kInvalidClass, GetPluginID(),
                    {{IID_IK2SERVICEPROVIDER, kQltr1ServiceProviderImpl},
                     {IID_ITSLMGRPATTERNPROVIDER, kQltr1PatternProviderImpl}});
  }
  std::vector<ClassID> ServiceProviderClasses() const override { return {kQltr1PatternProviderBoss}; }
};

Qltr1PlugIn gPlugIn;

}  // namespace

REGISTER_PMINTERFACE(Qltr1ServiceProvider, kQltr1ServiceProviderImpl);

DEFINE_PLUGIN_ENTRY(gPlugIn)
