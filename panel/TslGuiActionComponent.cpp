// The plug-in's menu actions: About, the product page, unembedding, the
// options and presets dialogs, and saving the selection as a preset, which
// only a selection with a live pattern may choose.
#include "panel/ITslGuiUtils.h"
#include "contracts/ITslMgrSuite.h"
#include "panel/OrvGUIUtils.h"
#include "panel/OrvNetworkUtils.h"
#include "panel/TslGuiID.h"
#include "panel/UIHelper.h"
#include "host/objects/Utils.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/PlugIn.h"
#include "host/model/ISelection.h"
#include "host/ui/IActionComponent.h"
#include "host/ui/IDialog.h"

namespace {

// Opens one of the plug-in's modal dialogs; one that cannot be made now is not opened.
void OpenDialog(uint32 rsrcID) {
  InterfacePtr<IDialog> dialog(
      mossgate::UIHelper().CreateIDDialog(rsrcID, kTslGuiPluginID, IDialog::kMovableModal, 0));
  if (dialog) dialog->Open();
}

}  // namespace

class TslGuiActionComponent : public CActionComponent {
 public:
  explicit TslGuiActionComponent(IPMUnknown* boss) : CActionComponent(boss) {}

  void DoAction(IActiveContext*, ActionID id, IPMUnknown*) override {
    if (id == kTslGuiAboutActionID || id == kTslGuiPopupAboutActionID) {
      OrvGUIUtils::DoSplashScreen(kTslGuiAboutDialogRsrcID, int(kTslGuiPluginID.Get()));
    } else if (id == kTslGuiWebPageActionID) {
      (void)OrvNetworkUtils::OpenURL(PMString(kTslGuiProductPageAddress, PMString::kNotTranslatable));
    } else if (id == kTslGuiUnembedPatternsActionID) {
      Utils<ITslGuiUtils> utils;
      if (utils) (void)utils->UnembedPatterns();
    } else if (id == kTslGuiOptionsActionID) {
      OpenDialog(kTslGuiOptionsDialogRsrcID);
    } else if (id == kTslGuiPatternPresetsActionID) {
      // A modal dialog: Open returns once it is closed.
      OpenDialog(kTslGuiPresetsDialogRsrcID);
    } else if (id == kTslGuiSaveAsPresetActionID) {
      Utils<ITslGuiUtils> utils;
      if (utils) (void)utils->SaveAsPreset();
    }
  }

  void UpdateActionStates(IActiveContext* ac, IActionStateList* list, IPMUnknown*) override {
    ISelectionManager* selection = ac ? ac->GetContextSelection() : nullptr;
    InterfacePtr<ITslMgrSuite> suite(selection, IID_ITSLMGRSUITE);
    if (!suite || !list) return;
    bool16 const linked = suite->IsSelectionLinkedToPattern();
    for (int32 i = 0; i < list->Length(); ++i)
      if (list->GetNthAction(i) == kTslGuiSaveAsPresetActionID)
        list->SetNthActionState(i, linked ? IActionStateList::kEnabledAction : IActionStateList::kDisabled_Unselected);
  }
};

REGISTER_PMINTERFACE(TslGuiActionComponent, kTslGuiActionComponentImpl);
