#include "host/objects/PlugIn.h"

namespace {

class TslMgrPlugIn : public PlugIn {
 public:
  TslMgrPlugIn() : PlugIn(PluginID{0xA9B00}, "OrvaneTessalyModel", 1, 0) {}
  void DeclareResources(host::ObjectModel&) override {}
};

TslMgrPlugIn gPlugIn;

}  // namespace

DEFINE_PLUGIN_ENTRY(gPlugIn)
