// The linear barcode plug-in: one provider boss, registered under the
// pattern-provider service, that carries the linear barcode provider.
#include "contracts/ITslMgrPatternProvider.h"
#include "linearbarcodes/StvxID.h"
#include "contracts/TslMgrID.h"
#include "host/objects/CServiceProvider.h"
#include "host/objects/HostIDs.h"
#include "host/objects/PlugIn.h"

namespace {

class StvxServiceProvider : public CServiceProvider {
 public:
  explicit StvxServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
  void GetName(PMString* name) override { name->SetCString("Quiltra Pack Service"); }
  ServiceID GetServiceID() override { return kTslMgrPatternProviderService; }
  bool16 IsDefaultServiceProvider() override { return kFalse; }
  int32 GetInstantiationPolicy() override { return 0; }
  bool16 HasMultipleIDs() const override { return kFalse; }
};

class StvxPlugIn : public PlugIn {
 public:
  StvxPlugIn() : PlugIn(kStvxPluginID, "OrvaneStavix", 1, 0) {}
  void DeclareResources(host::ObjectModel& om) override {
    om.DeclareClass(kStvxPatternProviderBoss, kInvalidClass, GetPluginID(),
                    {{IID_IK2SERVICEPROVIDER, kStvxServiceProviderImpl},
                     {IID_ITSLMGRPATTERNPROVIDER, kStvxPatternProviderImpl}});
  }
  std::vector<ClassID> ServiceProviderClasses() const override { return {kStvxPatternProviderBoss}; }
};

StvxPlugIn gPlugIn;

}  // namespace

REGISTER_PMINTERFACE(StvxServiceProvider, kStvxServiceProviderImpl);

DEFINE_PLUGIN_ENTRY(gPlugIn)
