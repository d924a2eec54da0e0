#pragma once
// The panel with the active workspace's presets: reading them, the preset
// dropdown's entries, and saving the selected frame as a preset by the user.
#include "contracts/ITslMgrPreset.h"
#include "contracts/ITslMgrPresetUtils.h"
#include "contracts/ITslMgrStyleNameTable.h"
#include "tests/panel/PanelEnvironment.h"
#include "host/model/IDocument.h"
#include "host/ui/IDialog.h"
#include "host/ui/ILayoutUIUtils.h"
#include "host/ui/UIIDs.h"

namespace paneltest {

class PresetPanelTest : public PanelTest {
 protected:
  static InterfacePtr<IWorkspace> Workspace() {
    return InterfacePtr<IWorkspace>(Utils<ILayoutUIUtils>()->QueryActiveWorkspace());
  }
  static std::vector<std::string> PresetNames() {
    InterfacePtr<IWorkspace> ws = Workspace();
    InterfacePtr<ITslMgrStyleNameTable> table(ws, IID_ITSLMGRSTYLENAMETABLE);
    std::vector<std::string> names;
    for (int32 i = 0; table && i < table->GetNumStyles(); ++i) {
      InterfacePtr<ITslMgrPreset> p(UIDRef(ws->GetDataBase(), table->GetNthStyle(i)), IID_ITSLMGRPRESET);
      names.push_back(p->GetPresetName().GetUTF8String());
    }
    return names;
  }
  static InterfacePtr<ITslMgrPreset> Preset(const char* name) {
    InterfacePtr<IWorkspace> ws = Workspace();
    return InterfacePtr<ITslMgrPreset>(Utils<ITslMgrPresetUtils>()->GetPresetUIDRef(ws, PMString(name)),
                                       IID_ITSLMGRPRESET);
  }
  std::vector<std::string> DropdownEntries() const {
    InterfacePtr<IStringListControlData> list(Widget(kTslGuiPresetDropDownWidgetID), IID_ISTRINGLISTCONTROLDATA);
    std::vector<std::string> entries;
    for (int32 i = 0; list && i < list->Length(); ++i) entries.push_back(list->GetString(i).GetUTF8String());
    return entries;
  }
  bool EntryEnabled(int32 i) const {
    InterfacePtr<IDropDownListController> c(Widget(kTslGuiPresetDropDownWidgetID), IID_IDROPDOWNLISTCONTROLLER);
    return c->IsItemEnabled(i);
  }
  int32 DropdownSelection() const {
    InterfacePtr<IDropDownListController> c(Widget(kTslGuiPresetDropDownWidgetID), IID_IDROPDOWNLISTCONTROLLER);
    return c->GetSelected();
  }
  // Chooses "Save as Preset..." and answers the name dialog with the name and OK.
  bool SaveAs(const std::string& name) {
    host::ui::DialogAnswers answers([&](IDialog* d) {
      host::ui::Type(host::ui::Find(d->GetDialogPanel(), kTslGuiSavePresetNameWidgetID), name);
      host::ui::Press(host::ui::Find(d->GetDialogPanel(), kOKButtonWidgetID));
    });
    return host::ui::Choose(Widget(kTslGuiPresetDropDownWidgetID), PMString(kTslGuiSaveAsPresetActionMenuKey)) &&
           answers.Opened() == 1;
  }
  UIDRef EANFrame(double left, const char* data) {
    UIDRef frame = Frame(left);
    Apply(UIDList(frame), kEAN13);
    host::test::SelectFrames(UIDList(frame));
    EXPECT_TRUE(host::ui::Type(ValueWidget(1), data));
    return frame;
  }
};


}  // namespace paneltest
