// The panel and dialog plug-in: the pattern panel, its parameter rows and
// their observers, the dialogs, the menu actions and unembedding.
#include "panel/TslGuiID.h"
#include "panel/TslGuiResources.h"
#include "host/objects/PlugIn.h"

namespace {

class TslGuiPlugIn : public PlugIn {
 public:
  TslGuiPlugIn() : PlugIn(kTslGuiPluginID, "OrvaneTessalyGUI", 1, 0) {}
  void DeclareResources(host::ObjectModel& om) override {
    DeclareTslGuiClasses(om);
    RegisterTslGuiViews();
  }
  std::vector<ClassID> ServiceProviderClasses() const override { return {kTslGuiErrorStringServiceBoss}; }
};

TslGuiPlugIn gPlugIn;

}  // namespace

DEFINE_PLUGIN_ENTRY(gPlugIn)
