#pragma once
// The application's palette panels: made from a plug-in's view resource,
// opened (their observers attached) and found by the panel's WidgetID.
#include "host/ui/IControlView.h"
#include "host/ui/UIIDs.h"

class IPanelMgr : public IPMUnknown {
 public:
  DECLARE_IID(IID_IPANELMGR);
  // The open panel with that WidgetID, not referenced; nullptr when none.
  virtual IControlView* GetPanelFromWidgetID(WidgetID id) const = 0;
  virtual bool16 IsPanelWithWidgetIDShown(WidgetID id) const = 0;
  // Opens the panel of that WidgetID from the view resource that makes it, unless it is open.
  virtual void ShowPanelByWidgetID(WidgetID id) = 0;
};

namespace host::ui {
// Makes the panel of a plug-in's view resource and opens it; nullptr when the
// resource makes nothing. The panel manager holds it until it is closed (at
// the latest at shutdown, before documents close).
HOST_API IControlView* OpenPanel(PluginID plugin, uint32 rsrcID);
HOST_API void ClosePanel(WidgetID id);
HOST_API void CloseAllPanels();
// Attaches (detaches) the observers of a widget and all its descendants.
HOST_API void AttachObservers(IControlView* root);
HOST_API void DetachObservers(IControlView* root);
}  // namespace host::ui
