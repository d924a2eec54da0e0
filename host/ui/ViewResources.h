#pragma once
// View resources: a plug-in describes each of its windows, panels and rows as
// a tree of widget descriptions under a resource ID; the host makes widgets
// from them. The descriptions are data, copied into the host.
#include <vector>

#include "host/ui/IControlView.h"
#include "host/base/PMString.h"
#include "host/objects/HostStart.h"

namespace host::ui {

struct WidgetSpec {
  ClassID cls;
  WidgetID id;
  PMRect frame;
  PMString text;  // for widgets with text; a key is translated when shown
  bool visible = true;
  bool enabled = true;
  std::vector<WidgetSpec> children;
};

HOST_API void RegisterView(PluginID plugin, uint32 rsrcID, WidgetSpec layout);
// The resource whose root widget has that WidgetID; false when none.
HOST_API bool FindViewOfWidget(WidgetID id, PluginID* plugin, uint32* rsrcID);
// New widgets of a resource (for the current locale: there is only one),
// referenced; nullptr when the resource is unknown or its root class is.
// A child whose class is unknown is left out.
HOST_API IControlView* CreateView(PluginID plugin, uint32 rsrcID);
HOST_API IControlView* CreateWidget(const WidgetSpec& layout);

}  // namespace host::ui
