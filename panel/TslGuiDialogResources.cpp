// The layouts of the plug-in's dialogs: the preset name, the presets list and
// the new/edit preset dialog.
#include "TslGuiID.h"
#include "TslGuiResources.h"
#include "host/base/PMString.h"
#include "host/ui/UIIDs.h"
#include "host/ui/ViewResources.h"

using host::ui::WidgetSpec;

namespace {

WidgetSpec Widget(ClassID cls, WidgetID id, PMRect frame, const char* text = "") {
  WidgetSpec w;
  w.cls = cls;
  w.id = id;
  w.frame = frame;
  w.text = PMString(text);
  return w;
}

// Every dialog ends in OK and Cancel at its bottom right.
void AddOKCancel(WidgetSpec& dialog) {
  PMReal const w = dialog.frame.Width(), h = dialog.frame.Height();
  dialog.children.push_back(Widget(kButtonWidgetBoss, kOKButtonWidgetID, PMRect(w - 150, h - 30, w - 80, h - 10), "OK"));
  dialog.children.push_back(
      Widget(kButtonWidgetBoss, kCancelButton_WidgetID, PMRect(w - 75, h - 30, w - 5, h - 10), "Cancel"));
}

}  // namespace

void RegisterDialogViews() {
  using host::ui::RegisterView;
  PluginID const me = kTslGuiPluginID;
  WidgetSpec name = Widget(kTslGuiNamePresetDialogBoss, WidgetID{}, PMRect(0, 0, 300, 90));
  name.children = {Widget(kStaticTextWidgetBoss, WidgetID{}, PMRect(10, 12, 60, 28), "Name:"),
                   Widget(kTextEditBoxWidgetBoss, kTslGuiSavePresetNameWidgetID, PMRect(65, 10, 290, 30))};
  AddOKCancel(name);
  RegisterView(me, kTslGuiNamePresetDialogRsrcID, name);
}
