// The two-dimensional barcode plug-in: a provider boss registered under the
// pattern-provider service, and a boss under the error-message service that
// carries the core's service provider beside this plug-in's messages.
#include "contracts/ITslMgrErrorMessageProvider.h"
#include "contracts/ITslMgrPatternProvider.h"
#include "barcodes2d/Stvx2DID.h"
#include "contracts/TslMgrID.h"
#include "host/objects/CServiceProvider.h"
#include "host/objects/HostIDs.h"
#include "host/objects/PlugIn.h"

namespace {

// Tells the host which service the pattern-provider boss offers; DeclareResources puts it on that
// boss beside the provider itself.
class Stvx2DServiceProvider : public CServiceProvider {
 public:
  explicit Stvx2DServiceProvider(IPMUnknown* boss) : CServiceProvider(boss) {}
  void GetName(PMString* name) override { name->SetCString("Quiltra Pack Service"); }
  ServiceID GetServiceID() override { return kTslMgrPatternProviderService; }
  bool16 IsDefaultServiceProvider() override { return kFalse; }
  int32 GetInstantiationPolicy() override { return 0; }
  bool16 HasMultipleIDs() const override { return kFalse; }
};

class Stvx2DPlugIn : public PlugIn {
 public:
  Stvx2DPlugIn() : PlugIn(kStvx2DPluginID, "OrvaneStavix2DModel", 1, 0) {}
  void DeclareResources(host::ObjectModel& om) override {
    // Both interfaces sit on one boss, so a caller that finds the boss by its service can ask the
    // same object for its patterns.
    om.DeclareClass(kStvx2DPatternProviderBoss, kInvalidClass, GetPluginID(),
                    {{IID_IK2SERVICEPROVIDER, kStvx2DServiceProviderImpl},
                     {IID_ITSLMGRPATTERNPROVIDER, kStvx2DPatternProviderImpl}});
    om.DeclareClass(kStvx2DErrorMessageProviderBoss, kInvalidClass, GetPluginID(),
                    {{IID_IK2SERVICEPROVIDER, kTslMgrErrorMessageProviderImpl},
                     {IID_ITSLMGRERRORMESSAGEPROVIDER, kStvx2DErrorMessageProviderImpl}});
  }
  // Both classes declared above carry IID_IK2SERVICEPROVIDER. A further service boss needs an
  // entry here as well as its DeclareClass call.
  std::vector<ClassID> ServiceProviderClasses() const override {
    return {kStvx2DPatternProviderBoss, kStvx2DErrorMessageProviderBoss};
  }
};

Stvx2DPlugIn gPlugIn;

}  // namespace

// Ties the class to the implementation ID that DeclareResources lists for the boss; the two places
// must name the same ID.
REGISTER_PMINTERFACE(Stvx2DServiceProvider, kStvx2DServiceProviderImpl);

DEFINE_PLUGIN_ENTRY(gPlugIn)
