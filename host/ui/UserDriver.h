#pragma once
// A user at the screen, for tests: each action changes a widget the way the
// user would (only visible, enabled widgets, in an open window) and sends the
// notification the toolkit sends. False when the user could not do it.
#include <string>
#include <vector>

#include "host/ui/IControlView.h"
#include "host/base/PMString.h"
#include "host/model/UIDRef.h"

namespace host::ui {

// A widget below root by ID (nullptr when none).
HOST_API IControlView* Find(IControlView* root, WidgetID id);
// Whether the user can reach the widget: it and its ancestors are shown, it is enabled.
HOST_API bool CanUse(IControlView* widget);

// Chooses the entry with that text (as listed) in a dropdown or combo box.
HOST_API bool Choose(IControlView* dropdown, const PMString& entry);
// Replaces an edit box's text, as typed (stopping at its character limit).
HOST_API bool Type(IControlView* edit, const std::string& text);
HOST_API bool Press(IControlView* button);
// Selects these rows of a list box (none clears the selection), as clicks with the shift key.
HOST_API bool SelectRows(IControlView* list, const std::vector<int32>& rows);
HOST_API bool Check(IControlView* box, bool checked);
HOST_API bool PickSwatch(IControlView* list, UID swatch);
// Drags a palette panel to new dimensions (the panel's view may refuse them).
HOST_API bool ResizePanel(IControlView* panel, const PMPoint& desired);

}  // namespace host::ui
