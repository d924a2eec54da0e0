// Saving the selected frame's pattern as a named preset of the active
// workspace: the name dialog, its controller, and the panel's refresh after.
#include "panel/ITslGuiPanelHelper.h"
#include "panel/ITslGuiUtils.h"
#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrPresetUtils.h"
#include "contracts/ITslMgrStyleNameTable.h"
#include "contracts/ITslMgrSuite.h"
#include "panel/OrvGUIUtils.h"
#include "contracts/TslMgrCommandSequence.h"
#include "contracts/TslMgrID.h"
#include "panel/UIHelper.h"
#include "host/base/ErrorUtils.h"
#include "host/base/StringUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/model/IDocument.h"
#include "host/model/ISelection.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/PlugIn.h"
#include "host/objects/Utils.h"
#include "host/ui/CAlert.h"
#include "host/ui/IDialogController.h"

ErrorCode TslGuiSaveSelectionAsPreset() {
  InterfacePtr<IDialog> dialog(
      mossgate::UIHelper().CreateIDDialog(kTslGuiNamePresetDialogRsrcID, kTslGuiPluginID, IDialog::kMovableModal, 0));
  if (!dialog) return kSuccess;
  dialog->Open();
  IPanelControlData* panel = nullptr;
  ErrorCode const found = mossgate::UIHelper().GetPanelControlData(kTslGuiPanelWidgetID, panel);
  if (found != kSuccess) return found;
  InterfacePtr<ITslGuiPanelHelper> helper(panel, IID_ITSLGUIPANELHELPER);
  if (helper) helper->UpdatePresetDropdown();
  return kSuccess;
}

class TslGuiNamePresetDialogController : public CDialogController {
 public:
  explicit TslGuiNamePresetDialogController(IPMUnknown* boss) : CDialogController(boss) {}

  void ApplyDialogFields() override {
    PMString name;
    if (mossgate::UIHelper().GetStringFromWidget(DialogPanel(), kTslGuiSavePresetNameWidgetID, name) != kSuccess)
      return;
    name.SetTranslatable(kFalse);
    InterfacePtr<IWorkspace> workspace(OrvGUIUtils::QueryActiveWorkspace());
    InterfacePtr<ITslMgrStyleNameTable> table(workspace, IID_ITSLMGRSTYLENAMETABLE);
    Utils<ITslMgrPresetUtils> presets;
    if (!table || !presets) return;
    // Everything is found before anything changes, so a replacement never
    // leaves the name without a preset.
    Utils<ISelectionUtils> selectionUtils;
    ISelectionManager* selection = selectionUtils ? selectionUtils->GetActiveSelection() : nullptr;
    InterfacePtr<ITslMgrSuite> suite(selection, IID_ITSLMGRSUITE);
    UIDRef frame;
    if (!suite || suite->GetSelectionSplineItemRef(&frame) != kSuccess || !frame.GetDataBase() ||
        frame.GetUID() == kInvalidUID)
      return;
    InterfacePtr<ITslMgrData> data(frame, IID_ITSLMGRDATA);
    // Only a pattern that is linked to its frame is worth keeping.
    if (!data || !data->IsLinkedToPattern()) return;

    bool const replace = table->FindByName(name) != kInvalidUID;
    if (replace) {
      PMString question(kPresetAlreadyExistsStringKey);
      question.Translate();
      question.SetTranslatable(kFalse);
      StringUtils::ReplaceStringParameters(&question, name);
      int16 const answer = CAlert::ModalAlert(question, PMString("Yes"), PMString("No"), PMString(), 1, 2);
      if (answer != 1) return;
    }
    GlobalErrorStatePreserver keep;  // a refusal is told, and later commands run
    ICommandSequence* seq = CmdUtils::BeginCommandSequence();
    if (!seq) return;
    seq->SetName(PMString("0xA9B00kTslMgrAddPresetCmdNameKey"));
    ErrorCode result = replace ? presets->DeletePreset(workspace, name) : kSuccess;
    if (result == kSuccess) result = presets->CreatePreset(workspace, name, data, 0);
    // The core names what went wrong (an empty name, ...); the user must hear it.
    PMString refusal;
    if (result != kSuccess) refusal = ErrorUtils::PMGetGlobalErrorString();
    result = TslMgrEndSequence(seq, result);
    if (result == kSuccess) return;
    CAlert::ErrorAlert(refusal.IsEmpty() ? PMString(kTslGuiSavePresetFailedKey) : refusal);
  }
};

REGISTER_PMINTERFACE(TslGuiNamePresetDialogController, kTslGuiNamePresetDialogControllerImpl);
