#include "host/objects/PlugIn.h"

namespace {

class TslGuiPlugIn : public PlugIn {
 public:
  TslGuiPlugIn() : PlugIn(PluginID{0xE8D00}, "OrvaneTessalyGUI", 1, 0) {}
  void DeclareResources(host::ObjectModel&) override {}
};

TslGuiPlugIn gPlugIn;

}  // namespace

DEFINE_PLUGIN_ENTRY(gPlugIn)
