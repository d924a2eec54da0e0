#pragma once
// Inside the toolkit: telling observers, redrawing, declaring the classes.
#include "host/ui/UIIDs.h"
#include "host/model/Documents.h"
#include "host/objects/IPMUnknown.h"

namespace host::ui {
void Notify(const IPMUnknown* widget, ClassID message, PMIID protocol);
void Redraw(const IPMUnknown* widget, bool16 invalidate);
void DeclareWidgetDataImpls();
void DeclareWindowImpls();
void DeclareUnitImpls();
void DeclareActionImpls();
}  // namespace host::ui
