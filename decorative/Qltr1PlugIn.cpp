#include "host/objects/PlugIn.h"

namespace {

class Qltr1PlugIn : public PlugIn {
 public:
  Qltr1PlugIn() : PlugIn(PluginID{0xF8900}, "OrvaneQuiltra", 2, 0) {}
  void DeclareResources(host::ObjectModel&) override {}
};

Qltr1PlugIn gPlugIn;

}  // namespace

DEFINE_PLUGIN_ENTRY(gPlugIn)
