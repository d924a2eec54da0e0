/*
 * Plays a user's actions on widgets through the same interfaces the widgets expose to program
 * code. A caller locates a widget with Find and passes it to an action. Apart from ResizePanel,
 * the actions first ask CanUse, then query the data or controller interface they need, and return
 * false without changing anything if either step fails.
 */
#include "host/ui/UserDriver.h"

#include "host/ui/IControlData.h"
#include "host/ui/IUnitOfMeasure.h"
#include "host/objects/InterfacePtr.h"

namespace host::ui {

IControlView* Find(IControlView* root, WidgetID id) {
  if (!root) return nullptr;
  if (root->GetWidgetID() == id) return root;
  InterfacePtr<IPanelControlData> panel(root, IID_IPANELCONTROLDATA);
  return panel ? panel->FindWidget(id) : nullptr;
}

// Visibility is checked on the widget and up the whole parent chain, so a shown button in a hidden
// panel is refused. The enabled and observing flags are read from the widget alone. The walk ends
// at the root, whose parent is nullptr.
bool CanUse(IControlView* widget) {
  if (!widget || !widget->IsEnabled() || !widget->IsObserving()) return false;
  InterfacePtr<IControlView> v(widget, IID_ICONTROLVIEW);
  while (v) {
    if (!v->IsVisible()) return false;
    InterfacePtr<IWidgetParent> up(v, IID_IWIDGETPARENT);
    IPMUnknown* parent = up ? up->GetParent() : nullptr;
    v = InterfacePtr<IControlView>(parent, IID_ICONTROLVIEW);
  }
  return true;
}

bool Choose(IControlView* dropdown, const PMString& entry) {
  if (!CanUse(dropdown)) return false;
  InterfacePtr<IStringListControlData> list(dropdown, IID_ISTRINGLISTCONTROLDATA);
  InterfacePtr<IDropDownListController> controller(dropdown, IID_IDROPDOWNLISTCONTROLLER);
  if (!list || !controller) return false;
  // A measurement combo box lists what its measurement type gives; the chosen
  // entry becomes its text.
  InterfacePtr<IMeasurementType> measure(dropdown, IID_IMEASUREMENTTYPE);
  InterfacePtr<ITextControlData> text(dropdown, IID_ITEXTCONTROLDATA);
  if (measure && text) {
    std::vector<PMString*> entries;
    measure->GetMeasurementEntries(&entries);
    bool listed = false;
    // The entries belong to this function, so the loop runs to the end even after a match; leaving
    // early would leak the rest.
    for (PMString* e : entries) {
      listed = listed || *e == entry;
      delete e;
    }
    if (!listed) return false;
    text->SetString(entry, kTrue, kTrue);
    return true;
  }
  int32 i = list->GetIndex(entry);
  if (i < 0 || !controller->IsItemEnabled(i)) return false;
  controller->Select(i, kTrue, kTrue);
  return true;
}

bool Type(IControlView* edit, const std::string& text) {
  if (!CanUse(edit)) return false;
  InterfacePtr<ITextControlData> data(edit, IID_ITEXTCONTROLDATA);
  InterfacePtr<ITextEditAttributes> attributes(edit, IID_ITEXTEDITATTRIBUTES);
  if (!data || !attributes) return false;
  PMString typed(text, PMString::kNotTranslatable);
  int32 limit = attributes->GetMaxNumChars();
  // A negative limit means no limit.
  if (limit >= 0 && typed.CharCount() > limit) {
    // The box takes no character past its limit.
    std::string kept;
    int32 n = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      // The limit counts characters, not bytes: UTF-8 continuation bytes (10xxxxxx) are kept
      // without counting, so no character is cut in half. With limit 2, "aéb" stops at "b" and
      // keeps "aé", three bytes.
      if ((uchar(text[i]) & 0xC0) != 0x80 && n++ == limit) break;
      kept += text[i];
    }
    typed = PMString(kept, PMString::kNotTranslatable);
  }
  data->SetString(typed, kTrue, kTrue);
  return true;
}

bool SelectRows(IControlView* list, const std::vector<int32>& rows) {
  if (!CanUse(list)) return false;
  InterfacePtr<IListBoxController> selection(list, IID_ILISTBOXCONTROLLER);
  InterfacePtr<IStringListControlData> entries(list, IID_ISTRINGLISTCONTROLDATA);
  if (!selection || !entries) return false;
  // All rows are checked before the first Select, so one bad row leaves the selection as it was.
  for (int32 r : rows)
    if (r < 0 || r >= entries->Length()) return false;
  if (rows.empty()) selection->DeselectAll(kTrue, kTrue);
  // For rows {2, 5}, row 2 is selected with false, starting a new selection, and row 5 with true,
  // extending it.
  for (size_t i = 0; i < rows.size(); ++i) selection->Select(rows[i], i > 0, kTrue, kTrue);
  return true;
}

bool Press(IControlView* button) {
  if (!CanUse(button)) return false;
  InterfacePtr<IBooleanControlData> data(button, IID_IBOOLEANCONTROLDATA);
  if (!data) return false;
  data->Press(kTrue);
  return true;
}

bool Check(IControlView* box, bool checked) {
  if (!CanUse(box)) return false;
  InterfacePtr<ITriStateControlData> data(box, IID_ITRISTATECONTROLDATA);
  if (!data) return false;
  if (checked) data->Select(kTrue, kTrue);
  else data->Deselect(kTrue, kTrue);
  return true;
}

bool PickSwatch(IControlView* list, UID swatch) {
  if (!CanUse(list)) return false;
  InterfacePtr<IColorListControlData> data(list, IID_ICOLORLISTCONTROLDATA);
  if (!data) return false;
  data->Select(swatch, kTrue, kTrue);
  // Reads the selection back, so a swatch the list did not take gives false.
  return data->GetSelected() == swatch;
}

// True means the resize was requested, not that the panel took the desired size;
// ConstrainDimensions may have altered it.
bool ResizePanel(IControlView* panel, const PMPoint& desired) {
  if (!panel || !panel->IsObserving()) return false;
  panel->Resize(desired, kTrue);
  return true;
}

}  // namespace host::ui
