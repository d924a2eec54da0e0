// The layouts of the plug-in's dialogs: the preset name, the presets list,
// the new/edit preset dialog and the options.
#include "panel/TslGuiID.h"
#include "panel/TslGuiResources.h"
#include "contracts/TslMgrBarCodeOptionKeys.h"
#include "host/base/PMString.h"
#include "host/ui/UIIDs.h"
#include "host/ui/ViewResources.h"

using host::ui::WidgetSpec;

namespace {

// Builds the plug-in's dialog layouts as trees of widget specifications and registers each under
// its view resource ID. RegisterDialogViews is the entry point; it builds the name, options and
// About dialogs and then calls RegisterPresetDialogViews for the other two. Each layout starts
// from a root whose class is the dialog's own and whose frame gives its size, with children placed
// by left, top, right and bottom.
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
  // Positions are worked out from the dialog's frame, which must therefore be final by now. In the
  // 300 by 90 name dialog, OK covers 150 to 220 across and 60 to 80 down, and Cancel covers 225 to
  // 295 at the same height.
  PMReal const w = dialog.frame.Width(), h = dialog.frame.Height();
  dialog.children.push_back(Widget(kButtonWidgetBoss, kOKButtonWidgetID, PMRect(w - 150, h - 30, w - 80, h - 10), "OK"));
  dialog.children.push_back(
      Widget(kButtonWidgetBoss, kCancelButton_WidgetID, PMRect(w - 75, h - 30, w - 5, h - 10), "Cancel"));
}

// Declared ahead because it is called before its definition. Both unnamed namespace blocks are the
// same namespace within one source file, so the two name one function.
void RegisterPresetDialogViews();

}  // namespace

void RegisterDialogViews() {
  using host::ui::RegisterView;
  PluginID const me = kTslGuiPluginID;
  WidgetSpec name = Widget(kTslGuiNamePresetDialogBoss, WidgetID{}, PMRect(0, 0, 300, 90));
  name.children = {Widget(kStaticTextWidgetBoss, WidgetID{}, PMRect(10, 12, 60, 28), "Name:"),
                   Widget(kTextEditBoxWidgetBoss, kTslGuiSavePresetNameWidgetID, PMRect(65, 10, 290, 30))};
  // Comes after the child list is assigned: the assignment replaces the whole list and would drop
  // buttons added earlier.
  AddOKCancel(name);
  RegisterView(me, kTslGuiNamePresetDialogRsrcID, name);

  // Both options start off: the labels without colon, the ISBN-10 line on top.
  WidgetSpec options = Widget(kTslGuiOptionsDialogBoss, WidgetID{}, PMRect(0, 0, 320, 100));
  options.children = {
      Widget(kCheckBoxWidgetBoss, kTslGuiISBNOrderWidgetID, PMRect(10, 10, 310, 28), kTslGuiISBNOrderOptionKey),
      Widget(kCheckBoxWidgetBoss, kTslGuiISBNColonWidgetID, PMRect(10, 34, 310, 52), kTslGuiISBNColonOptionKey)};
  AddOKCancel(options);
  RegisterView(me, kTslGuiOptionsDialogRsrcID, options);

  // This dialog lists its own OK button and has no Cancel, so AddOKCancel is not called for it.
  WidgetSpec about = Widget(kTslGuiAboutDialogBoss, WidgetID{}, PMRect(0, 0, 300, 110));
  about.children = {
      Widget(kStaticTextWidgetBoss, kTslGuiAboutTextWidgetID, PMRect(10, 10, 290, 50), "Orvane Tessaly 1.0"),
      Widget(kButtonWidgetBoss, kTslGuiWebLinkButtonWidgetID, PMRect(10, 80, 140, 100), kTslGuiWebLinkButtonKey),
      Widget(kButtonWidgetBoss, kOKButtonWidgetID, PMRect(220, 80, 290, 100), "OK")};
  RegisterView(me, kTslGuiAboutDialogRsrcID, about);
  RegisterPresetDialogViews();
}

namespace {
void RegisterPresetDialogViews() {
  using host::ui::RegisterView;
  PluginID const me = kTslGuiPluginID;
  WidgetSpec presets = Widget(kTslGuiPresetsDialogBoss, WidgetID{}, PMRect(0, 0, 420, 260));
  presets.children = {
      Widget(kTslGuiPresetListBoxWidgetBoss, kTslGuiPresetListBoxWidgetID, PMRect(10, 10, 200, 210)),
      Widget(kStaticTextWidgetBoss, kTslGuiPresetSummaryWidgetID, PMRect(210, 10, 330, 210)),
      Widget(kButtonWidgetBoss, kTslGuiNewPresetButtonWidgetID, PMRect(340, 10, 410, 30), "New..."),
      Widget(kButtonWidgetBoss, kTslGuiEditPresetButtonWidgetID, PMRect(340, 35, 410, 55), "Edit..."),
      Widget(kButtonWidgetBoss, kTslGuiDeletePresetButtonWidgetID, PMRect(340, 60, 410, 80), "Delete"),
      Widget(kButtonWidgetBoss, kTslGuiLoadPresetButtonWidgetID, PMRect(340, 85, 410, 105), "Load..."),
  };
  AddOKCancel(presets);
  RegisterView(me, kTslGuiPresetsDialogRsrcID, presets);

  WidgetSpec edit = Widget(kTslGuiEditPresetDialogBoss, WidgetID{}, PMRect(0, 0, 368, 128));
  // Top and bottom are both 70, so the container starts with no height and a width of 197.
  WidgetSpec container = Widget(kGenericPanelWidgetBoss, kTslGuiParamContainerWidgetID, PMRect(48, 70, 245, 70));
  // Set before the container goes into the child list, which takes a copy; a later change to this
  // variable would not reach the dialog.
  container.visible = false;
  edit.children = {Widget(kStaticTextWidgetBoss, WidgetID{}, PMRect(10, 12, 60, 28), "Name:"),
                   Widget(kTextEditBoxWidgetBoss, kTslGuiPresetNameWidgetID, PMRect(65, 10, 358, 30)),
                   Widget(kStaticTextWidgetBoss, WidgetID{}, PMRect(10, 42, 60, 58), "Pattern:"),
                   Widget(kDropDownListWidgetBoss, kTslGuiPatternDropDownWidgetID, PMRect(65, 40, 358, 60)),
                   container};
  AddOKCancel(edit);
  RegisterView(me, kTslGuiEditPresetDialogRsrcID, edit);
}
}  // namespace
