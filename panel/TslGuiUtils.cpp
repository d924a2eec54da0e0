// The plug-in's utilities on the host's utils boss.
#include "ITslGuiUtils.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/PlugIn.h"
#include "host/ui/IControlData.h"

ErrorCode TslGuiSaveSelectionAsPreset();  // TslGuiSaveAsPreset.cpp

class TslGuiUtils : public CPMUnknown<ITslGuiUtils> {
 public:
  explicit TslGuiUtils(IPMUnknown* boss) : CPMUnknown<ITslGuiUtils>(boss) {}
  void SelectColor(IPMUnknown* widget, UID swatch, bool16 notify) override {
    InterfacePtr<IColorListControlData> colours(widget, IID_ICOLORLISTCONTROLDATA);
    if (colours) colours->Select(swatch, kTrue, notify);
  }
  ErrorCode SaveAsPreset() const override { return TslGuiSaveSelectionAsPreset(); }
};

REGISTER_PMINTERFACE(TslGuiUtils, kTslGuiUtilsImpl);
