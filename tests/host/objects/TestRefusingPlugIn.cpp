// A plug-in that refuses to load.
#include "tests/host/objects/TestInterfaces.h"
#include "host/objects/PlugIn.h"

namespace {

class TestRefusingPlugIn : public PlugIn {
 public:
  TestRefusingPlugIn() : PlugIn(PluginID{0x7200}, "TestRefusing", 1, 0) {}
  // Refusing here must also keep the add-in below off the utils boss, where the object model test
  // looks for interface 0x7201 and expects none.
  bool16 Load(ISession*) override { return kFalse; }
  void DeclareResources(host::ObjectModel& om) override {
    om.AddInToClass(kUtilsBoss, PMIID{0x7201}, ImplementationID{0x7201}, GetPluginID());
  }
};

TestRefusingPlugIn gPlugIn;

}  // namespace

DEFINE_PLUGIN_ENTRY(gPlugIn)
