#include "host/objects/PlugIn.h"

namespace {

class Stvx2DPlugIn : public PlugIn {
 public:
  Stvx2DPlugIn() : PlugIn(PluginID{0x145A00}, "OrvaneStavix2DModel", 1, 0) {}
  void DeclareResources(host::ObjectModel&) override {}
};

Stvx2DPlugIn gPlugIn;

}  // namespace

DEFINE_PLUGIN_ENTRY(gPlugIn)
