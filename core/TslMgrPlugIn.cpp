#include "TslMgrID.h"
#include "host/objects/HostIDs.h"
#include "host/objects/PlugIn.h"

namespace {

class TslMgrPlugIn : public PlugIn {
 public:
  TslMgrPlugIn() : PlugIn(kTslMgrPluginID, "OrvaneTessalyModel", 1, 0) {}
  void DeclareResources(host::ObjectModel& om) override {
    om.AddInToClass(kUtilsBoss, IID_ITSLMGRPRIVATEUTILS, kTslMgrPrivateUtilsImpl, kTslMgrPluginID);
  }
};

TslMgrPlugIn gPlugIn;

}  // namespace

DEFINE_PLUGIN_ENTRY(gPlugIn)
