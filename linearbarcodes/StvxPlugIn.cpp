#include "host/objects/PlugIn.h"

namespace {

class StvxPlugIn : public PlugIn {
 public:
  StvxPlugIn() : PlugIn(PluginID{0xFFD00}, "OrvaneStavix", 1, 0) {}
  void DeclareResources(host::ObjectModel&) override {}
};

StvxPlugIn gPlugIn;

}  // namespace

DEFINE_PLUGIN_ENTRY(gPlugIn)
