// The panel's preset dropdown works as a menu: the presets dialog, save the
// selection as a preset, or apply one of the active workspace's presets.
#include "panel/ITslGuiPanelHelper.h"
#include "panel/ITslGuiUtils.h"
#include "contracts/ITslMgrPreset.h"
#include "contracts/ITslMgrStyleNameTable.h"
#include "contracts/ITslMgrSuite.h"
#include "panel/OrvGUIUtils.h"
#include "contracts/TslMgrID.h"
#include "panel/UIHelper.h"
#include "host/model/IDocument.h"
#include "host/model/ISelection.h"
#include "host/model/ISubject.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/PlugIn.h"
#include "host/objects/Utils.h"
#include "host/ui/CAlert.h"
#include "host/ui/IControlData.h"

// Treats each choice in the dropdown as a command and clears it once it has been carried out.
// AutoAttach has the panel's helper fill the list and then starts listening. Update reads the
// chosen text and either opens the presets dialog, saves the selection as a preset or hands the
// text to applyPreset as a preset name. After a preset is applied, the helper is told, so that the
// panel can follow the changed selection.
class TslGuiPresetsDropdownObserver : public CObserver {
 public:
  explicit TslGuiPresetsDropdownObserver(IPMUnknown* boss) : CObserver(boss) {}
  ~TslGuiPresetsDropdownObserver() {}

  void AutoAttach() override {
    InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
    InterfacePtr<ITslGuiPanelHelper> helper = panelHelper();
    if (!subject || !helper) return;
    // The list is filled before the observer is attached, so filling it cannot be taken for a
    // choice. The IsAttached test keeps a repeated AutoAttach from attaching twice.
    helper->UpdatePresetDropdown();
    if (!subject->IsAttached(this, IID_ISTRINGLISTCONTROLDATA)) subject->AttachObserver(this, IID_ISTRINGLISTCONTROLDATA);
  }

  void AutoDetach() override {
    InterfacePtr<ISubject> subject(this, IID_ISUBJECT);
    if (subject && subject->IsAttached(this, IID_ISTRINGLISTCONTROLDATA))
      subject->DetachObserver(this, IID_ISTRINGLISTCONTROLDATA);
  }

  void Update(ClassID theChange, ISubject*, PMIID protocol, void*) override {
    if (theChange != kPopupChangeStateMessage || protocol != IID_ISTRINGLISTCONTROLDATA) return;
    InterfacePtr<IControlView> dropdown(this, IID_ICONTROLVIEW);
    PMString const text = OrvGUIUtils::GetSelectedListItemText(dropdown);
    if (text.IsEmpty()) return;
    // The two fixed entries are recognised by their menu keys, not by position; any other text is
    // taken as a preset name.
    if (text.GetUTF8String() == kTslGuiPatternPresetsActionMenuKey) {
      InterfacePtr<IDialog> dialog(
          mossgate::UIHelper().CreateIDDialog(kTslGuiPresetsDialogRsrcID, kTslGuiPluginID, IDialog::kMovableModal, 0));
      if (!dialog) return;
      dialog->Open();
    } else if (text.GetUTF8String() == kTslGuiSaveAsPresetActionMenuKey) {
      Utils<ITslGuiUtils> utils;
      if (!utils || utils->SaveAsPreset() != kSuccess) return;
    } else {
      Utils<ISelectionUtils> selectionUtils;
      ISelectionManager* selection = selectionUtils ? selectionUtils->GetActiveSelection() : nullptr;
      if (!selection) return;
      InterfacePtr<ITslMgrSuite> suite(selection, IID_ITSLMGRSUITE);
      // A selection without this suite cannot take a pattern, so the user is asked to select an
      // item.
      if (!suite) return CAlert::ErrorAlert(PMString(kSelectItemWarningKey));
      if (applyPreset(text, suite) != 0) return;
    }
    InterfacePtr<IDropDownListController> entries(this, IID_IDROPDOWNLISTCONTROLLER);
    if (entries) entries->Deselect(kTrue, kFalse);
  }

 private:
  // The helper is looked for among the parent widgets, since the panel's class carries it and not
  // the dropdown's. The result may be null.
  InterfacePtr<ITslGuiPanelHelper> panelHelper() const {
    InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
    return InterfacePtr<ITslGuiPanelHelper>(
        parent ? static_cast<ITslGuiPanelHelper*>(parent->QueryParentFor(IID_ITSLGUIPANELHELPER)) : nullptr);
  }

  // Returns 0 when Update may clear the choice, 1 when the preset cannot be found, and otherwise
  // the suite's own code. A selection that cannot be patterned also gives 0, with nothing applied.
  int applyPreset(PMString const& name, ITslMgrSuite* suite) const {
    InterfacePtr<IWorkspace> workspace(OrvGUIUtils::QueryActiveWorkspace());
    InterfacePtr<ITslMgrStyleNameTable> table(workspace, IID_ITSLMGRSTYLENAMETABLE);
    if (!table) return 1;
    UID const uid = table->FindByName(name);
    if (uid == kInvalidUID) return 1;
    InterfacePtr<ITslMgrPreset> preset(UIDRef(workspace->GetDataBase(), uid), IID_ITSLMGRPRESET);
    if (!preset) return 1;
    if (!suite->CanPatternSelection()) return 0;
    int const result = suite->PatternSelectionWithPreset(preset, kTrue);
    if (result != 0) return result;
    if (InterfacePtr<ITslGuiPanelHelper> helper = panelHelper()) helper->SelectionChanged();
    return result;
  }
};

REGISTER_PMINTERFACE(TslGuiPresetsDropdownObserver, kTslGuiPresetsDropdownObserverImpl);
