#pragma once
// Widget helpers of the dialogs and panels that report ErrorCode-like results
// (0 success, 1 failure); an object without state.
#include "host/base/PMString.h"
#include "host/ui/IControlView.h"
#include "host/ui/IDialog.h"

namespace mossgate {

class UIHelper {
 public:
  ~UIHelper() {}
  [[nodiscard]] ErrorCode GetStringFromWidget(IPanelControlData* panel, WidgetID id, PMString& out) const;
  [[nodiscard]] ErrorCode GetCheckBoxState(IPanelControlData* panel, WidgetID id, int16& out) const;
  [[nodiscard]] ErrorCode SetCheckBoxState(IPanelControlData* panel, WidgetID id, int16 state, int16 notify, int16 invalidate) const;
  // Referenced; nullptr while an alert is up or (unless allowed) a modal dialog is open.
  IDialog* CreateIDDialog(uint32 const& rsrcID, PluginID const& plugin, IDialog::DialogType type,
                          int16 allowWhileModal) const;
  // The open palette panel of that WidgetID (its panel data, not referenced).
  [[nodiscard]] ErrorCode GetPanelControlData(WidgetID const& id, IPanelControlData*& out) const;
};

}  // namespace mossgate
