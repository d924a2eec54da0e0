#pragma once
// The plug-in's utilities on the host's utils boss.
#include "TslGuiID.h"
#include "host/model/UIDRef.h"
#include "host/objects/IPMUnknown.h"

class ITslGuiUtils : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITSLGUIUTILS);
  // Selects the swatch in a swatch dropdown (with a redraw).
  virtual void SelectColor(IPMUnknown* widget, UID swatch, bool16 notify) = 0;
  // Asks for a name and saves the selected frame's pattern as a preset of the
  // active workspace; the panel's preset dropdown is rebuilt afterwards.
  virtual ErrorCode SaveAsPreset() const = 0;
};
