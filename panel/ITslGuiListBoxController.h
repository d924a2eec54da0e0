#pragma once
// Fills the presets dialog's list box with the active workspace's preset names.
#include "panel/TslGuiID.h"
#include "host/objects/IPMUnknown.h"

class ITslGuiListBoxController : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITSLGUILISTBOXCONTROLLER);
  virtual ErrorCode Refresh() = 0;
};
