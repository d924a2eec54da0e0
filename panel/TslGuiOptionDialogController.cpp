// The options dialog: shows the two barcode options of the application
// defaults and stores them through the core's change-options command, which
// has every provider build its patterns again.
#include "contracts/ITslMgrBarCodeOptions.h"
#include "panel/TslGuiID.h"
#include "contracts/TslMgrBarCodeOptionKeys.h"
#include "contracts/TslMgrID.h"
#include "panel/UIHelper.h"
#include "host/commands/CmdUtils.h"
#include "host/commands/ICommand.h"
#include "host/model/IDocument.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/PlugIn.h"
#include "host/objects/Utils.h"
#include "host/ui/IDialogController.h"

namespace {

// The stored form of a checkbox. InitializeDialogFields compares with the same text that
// ApplyDialogFields writes, so the two must stay in step.
PMString const kOn("true", PMString::kNotTranslatable);
PMString const kOff("false", PMString::kNotTranslatable);

// The caller owns the returned reference; both callers hand it straight to an InterfacePtr.
IWorkspace* QuerySessionWorkspace() {
  ISession* session = GetExecutionContextSession();
  return session ? session->QueryWorkspace() : nullptr;
}

}  // namespace

class TslGuiOptionDialogController : public CDialogController {
 public:
  explicit TslGuiOptionDialogController(IPMUnknown* boss) : CDialogController(boss) {}

  void InitializeDialogFields() override {
    IPanelControlData* panel = DialogPanel();
    InterfacePtr<IWorkspace> workspace(QuerySessionWorkspace());
    InterfacePtr<ITslMgrBarCodeOptions> options(workspace, IID_ITSLMGRBARCODEOPTIONS);
    if (!panel || !options) return;
    // The widget IDs serve as the option keys too, so changing one of them would also lose touch
    // with the values already stored under it.
    for (WidgetID const id : {kTslGuiISBNColonWidgetID, kTslGuiISBNOrderWidgetID}) {
      PMString value;
      // An option never stored leaves its checkbox as the layout has it.
      if (options->GetOptionType(id) == 0 || options->GetUnformattedOption(id, value) != kSuccess) continue;
      (void)mossgate::UIHelper().SetCheckBoxState(panel, id, value == kOn ? 1 : 0, kTrue, kTrue);
    }
  }

  void ApplyDialogFields() override {
    IPanelControlData* panel = DialogPanel();
    if (!panel) return;
    int16 order = 0, colon = 0;
    // Both boxes are read before a command exists, so if either cannot be read neither option is
    // stored.
    if (mossgate::UIHelper().GetCheckBoxState(panel, kTslGuiISBNOrderWidgetID, order) != kSuccess ||
        mossgate::UIHelper().GetCheckBoxState(panel, kTslGuiISBNColonWidgetID, colon) != kSuccess)
      return;
    InterfacePtr<IWorkspace> workspace(QuerySessionWorkspace());
    InterfacePtr<ICommand> cmd(CmdUtils::CreateCommand(kTslMgrChangeOptionsCmdBoss));
    // The values go into the command's own options interface; the workspace's options are not
    // written here.
    InterfacePtr<ITslMgrBarCodeOptions> carried(cmd, IID_ITSLMGRBARCODEOPTIONS);
    if (!workspace || !carried) return;
    // Only state 1 stores "true"; every other state stores "false".
    carried->AddOption(kTslGuiISBNOrderWidgetID, kTslMgrOnOffOptionType, order == 1 ? kOn : kOff);
    carried->AddOption(kTslGuiISBNColonWidgetID, kTslMgrOnOffOptionType, colon == 1 ? kOn : kOff);
    // The item list names the workspace the command is to work on, so it has to be set before the
    // command is processed.
    cmd->SetItemList(UIDList(::GetUIDRef(workspace)));
    CmdUtils::ProcessCommand(cmd);
  }
};

REGISTER_PMINTERFACE(TslGuiOptionDialogController, kTslGuiOptionDialogControllerImpl);
