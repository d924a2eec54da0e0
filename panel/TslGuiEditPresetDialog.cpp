// The new/edit preset dialog: its controller (fill, check, store) and its
// observer (the pattern dropdown and the name box).
#include "panel/ITslGuiPresetDialogHelper.h"
#include "contracts/ITslMgrDataAccessor.h"
#include "contracts/ITslMgrPreset.h"
#include "contracts/ITslMgrPresetUtils.h"
#include "panel/OrvGUIUtils.h"
#include "contracts/TslMgrCommandSequence.h"
#include "contracts/TslMgrID.h"
#include "panel/UIHelper.h"
#include "host/base/ErrorUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/commands/ICommandData.h"
#include "host/model/IDocument.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/PlugIn.h"
#include "host/objects/Utils.h"
#include "host/ui/CAlert.h"
#include "host/ui/IControlData.h"
#include "host/ui/IDialogController.h"

namespace {

// Runs the dialog in which a preset is created or edited. The controller fills the fields, checks
// them and stores the result, while the observer carries a typed name or a chosen pattern into a
// working preset. Both reach that working preset by querying their own object, and stored presets
// are written only in ApplyDialogFields. InitializeDialogFields has to run first, since it sets
// the mode on which checking and storing depend.
void SetText(IPanelControlData* panel, WidgetID id, PMString const& text) {
  InterfacePtr<ITextControlData> data(panel ? panel->FindWidget(id) : nullptr, IID_ITEXTCONTROLDATA);
  if (data) data->SetString(text, kTrue, kFalse);
}

}  // namespace

// In edit mode two presets are in play: "stored" is the one the dialog's UID data refers to,
// "edited" is the working one on the dialog. The opener must have set the mode and, for editing,
// that reference beforehand.
class TslGuiEditPresetDialogController : public CDialogController {
 public:
  explicit TslGuiEditPresetDialogController(IPMUnknown* boss) : CDialogController(boss) {}

  void InitializeDialogFields() override {
    CDialogController::InitializeDialogFields();
    InterfacePtr<ITslMgrDataAccessor> accessor(GetExecutionContextSession(), IID_ITSLMGRDATAACCESSOR);
    InterfacePtr<IIntData> mode(this, IID_IINTDATA);
    if (!accessor || !mode) return;
    // The names go into the dropdown before either mode runs, because editMode selects its entry
    // by name.
    OrvGUIUtils::SetDropdownListItemsText(DialogPanel(), kTslGuiPatternDropDownWidgetID, accessor->GetPatternNames());
    // Zero means editing a stored preset; any other number means a new one.
    m_mode = mode->GetInt();
    if (m_mode != 0) return newMode();
    editMode();
  }

  // Returns the widget that needs attention, or kInvalidWidgetID when all checks pass. An empty
  // name does not end the checks: with neither name nor pattern given, both alerts appear and the
  // pattern dropdown is returned.
  WidgetID ValidateDialogFields() override {
    PMString name;
    mossgate::UIHelper().GetStringFromWidget(DialogPanel(), kTslGuiPresetNameWidgetID, name);
    WidgetID result = kInvalidWidgetID;
    if (name.IsEmpty()) {
      CAlert::ErrorAlert(PMString(kTslGuiNoPresetNameErrorKey));
      result = kTslGuiPresetNameWidgetID;
    }
    InterfacePtr<IWorkspace> workspace(OrvGUIUtils::QueryActiveWorkspace());
    Utils<ITslMgrPresetUtils> presets;
    if (!workspace || !presets) return kTslGuiPresetNameWidgetID;
    // A preset being edited may keep its own name, which would otherwise be found as already
    // taken. A new preset always has its name looked up. The comparison is exact, so a change of
    // case counts as a rename.
    bool const renamed = m_mode != 0 || name.GetUTF8String() != storedName().GetUTF8String();
    if (renamed && !name.IsEmpty() && presets->PresetExistsWithName(workspace, name)) {
      CAlert::ErrorAlert(PMString(kTslGuiPresetWithNameExistsKey));
      return kTslGuiPresetNameWidgetID;
    }
    InterfacePtr<ITslGuiPresetDialogHelper> helper(this, IID_ITSLGUIPRESETDIALOGHELPER);
    if (!helper || helper->GetActivePatternPanel() == kInvalidWidgetID) {
      CAlert::ErrorAlert(PMString(kTslGuiSelectPatternErrorKey));
      return kTslGuiPatternDropDownWidgetID;
    }
    return result;
  }

  void ApplyDialogFields() override {
    InterfacePtr<ITslMgrPreset> edited(this, IID_ITSLMGRPRESET);
    InterfacePtr<IWorkspace> workspace(OrvGUIUtils::QueryActiveWorkspace());
    Utils<ITslMgrPresetUtils> presets;
    if (!edited || !workspace || !presets) return;
    PMString name;
    mossgate::UIHelper().GetStringFromWidget(DialogPanel(), kTslGuiPresetNameWidgetID, name);
    // The name is the user's own text and must not be treated as a string key to translate.
    name.SetTranslatable(kFalse);
    edited->SetName(name);
    if (m_mode != 0) {
      GlobalErrorStatePreserver keep;  // a refusal is told, and later commands run
      if (presets->CreatePreset(workspace, edited, 0) == kSuccess) return;
      // Read while the error state still holds the failure; a general message stands in when there
      // is no text.
      PMString refusal = ErrorUtils::PMGetGlobalErrorString();
      if (refusal.IsEmpty()) refusal = PMString("0xA9B00kTslMgrParamChangeErrorCodeStringKey");
      CAlert::ErrorAlert(refusal);
      return;
    }
    UIDRef const preset = storedPreset();
    // One step: a refused value undoes the rename and every value set before
    // it. The refusal is told, and later commands run.
    GlobalErrorStatePreserver keep;
    ICommandSequence* seq = CmdUtils::BeginCommandSequence();
    if (!seq) return;
    seq->SetName(PMString("0xE8D00 \"XTX\"kTslGuiEditPresetCmdNameKey"));
    // Only what changed is written, so an edit that changes nothing leaves the preset as it was.
    InterfacePtr<ITslMgrPreset> stored(preset, IID_ITSLMGRPRESET);
    // The sequence is already open at this point, so even this early exit has to close it.
    if (!stored) {
      (void)TslMgrEndSequence(seq, kFailure);
      return;
    }
    ErrorCode result = kSuccess;
    if (stored->GetPresetName().GetUTF8String() != name.GetUTF8String())
      result = presets->SetPresetName(preset, name);
    // Decided before SetPresetPattern runs, because that call changes the very preset that
    // "stored" looks at.
    bool const repatterned = stored->GetPatternName() != edited->GetPatternName();
    if (result == kSuccess && repatterned) result = presets->SetPresetPattern(preset, edited->GetPatternName());
    // Parameters count from 1. The first refusal ends the loop, as the result is part of its
    // condition.
    for (int32 n = 1; result == kSuccess && n <= edited->GetNumberOfParams(); ++n) {
      PMString const* value = edited->GetCurrentValue(n);
      if (!value) break;
      UID const colour = edited->GetColorUID(n);
      bool const isColour = edited->GetParamType(n) == ITslMgrData::kColorParam;
      PMString const* old = stored->GetCurrentValue(n);
      // For a colour the swatch counts as well as the text: two swatches can give the same
      // PostScript text, and switching between them is still a change.
      bool const same = old && old->GetUTF8String() == value->GetUTF8String() &&
                        (!isColour || stored->GetColorUID(n) == colour);
      // After a change of pattern every value is written, equal or not. With the pattern kept and
      // only the second of three values changed, SetParam is called once, for n = 2.
      if (!repatterned && same) continue;
      result = presets->SetParam(preset, n, *value, isColour ? &colour : nullptr);
    }
    PMString refusal;
    // Taken before the sequence is closed, so that the text is the one left by the failing call.
    if (result != kSuccess) refusal = ErrorUtils::PMGetGlobalErrorString();
    // Closing can fail by itself. Then refusal is still empty although the result is an error, and
    // the general message is shown.
    result = TslMgrEndSequence(seq, result);
    if (result == kSuccess) return;
    if (refusal.IsEmpty()) refusal = PMString("0xA9B00kTslMgrParamChangeErrorCodeStringKey");
    CAlert::ErrorAlert(refusal);
  }

 private:
  UIDRef storedPreset() const {
    InterfacePtr<IUIDData> ref(this, IID_IUIDDATA);
    return ref ? ref->GetRef() : UIDRef::gNull;
  }
  // Empty when the stored preset cannot be reached; any typed name then counts as a rename.
  PMString storedName() const {
    InterfacePtr<ITslMgrPreset> stored(storedPreset(), IID_ITSLMGRPRESET);
    return stored ? stored->GetPresetName() : PMString();
  }

  void newMode() {
    if (InterfacePtr<IDialog> dialog(this, IID_IDIALOG); dialog) setTitle(kTslGuiNewPresetDialogTitleStringKey);
    InterfacePtr<ITslGuiPresetDialogHelper> helper(this, IID_ITSLGUIPRESETDIALOGHELPER);
    if (helper) helper->SetToDefault();
  }

  // Copies the stored pattern and name into the working preset, then shows the pattern's panel and
  // fills its rows from the stored preset. A missing piece ends the method early and leaves the
  // later steps undone.
  void editMode() {
    setTitle(kTslGuiEditPresetDialogTitleStringKey);
    InterfacePtr<ITslMgrPreset> stored(storedPreset(), IID_ITSLMGRPRESET);
    InterfacePtr<ITslMgrPreset> edited(this, IID_ITSLMGRPRESET);
    InterfacePtr<ITslGuiPresetDialogHelper> helper(this, IID_ITSLGUIPRESETDIALOGHELPER);
    if (!stored || !edited || !helper) return;
    edited->SetPattern(stored->GetPattern());
    edited->SetName(stored->GetPresetName());
    SetText(DialogPanel(), kTslGuiPresetNameWidgetID, stored->GetPresetName());
    OrvGUIUtils::EnableWidget(DialogPanel(), kOKButtonWidgetID, kTrue);
    // When the dropdown cannot be set to the pattern's name, no parameter panel is brought up.
    if (!OrvGUIUtils::SetDropDownStringValue(DialogPanel(), kTslGuiPatternDropDownWidgetID, &stored->GetPatternName()))
      return;
    // Other patterns' panels are hidden first, so that only this pattern's rows show.
    helper->HideDynamicPanels();
    InterfacePtr<IControlView> panel(helper->QueryPatternPanel(stored->GetPatternName()));
    if (!panel) return;
    panel->Show();
    InterfacePtr<IPanelControlData> rows(panel, IID_IPANELCONTROLDATA);
    for (int32 n = 1; rows && n <= stored->GetNumberOfParams(); ++n) {
      // The row is found by number: parameter 1 has widget ID 0xE8D32, one above the base. The
      // first missing row ends the filling.
      InterfacePtr<IPanelControlData> row(rows->FindWidget(WidgetID{kTslGuiParamRowBaseWidgetID + uint32(n)}),
                                          IID_IPANELCONTROLDATA);
      if (!row) break;
      helper->SetDataInParamPanel(row, stored, n);
    }
    TslGuiSizeDialogToPanel(this, panel);
  }

  void setTitle(const char* key) {
    InterfacePtr<ITextControlData> title(this, IID_ITEXTCONTROLDATA);
    if (title) title->SetString(PMString(key), kTrue, kFalse);
  }

  // Starts as "new", so a dialog whose initialization stopped early does not write to a stored
  // preset.
  int32 m_mode = 1;
};

// Subscribes to just two widgets beyond what the base class observes. AutoAttach and AutoDetach
// must name the same widgets and protocols, or a subscription would outlast the dialog's use of
// it.
class TslGuiEditPresetDialogObserver : public CDialogObserver {
 public:
  explicit TslGuiEditPresetDialogObserver(IPMUnknown* boss) : CDialogObserver(boss) {}

  void AutoAttach() override {
    CDialogObserver::AutoAttach();
    OrvGUIUtils::AttachToSubject(widget(kTslGuiPatternDropDownWidgetID), this, IID_ISTRINGLISTCONTROLDATA);
    OrvGUIUtils::AttachToSubject(widget(kTslGuiPresetNameWidgetID), this, IID_ITEXTCONTROLDATA);
  }
  void AutoDetach() override {
    CDialogObserver::AutoDetach();
    OrvGUIUtils::DetachToSubject(widget(kTslGuiPatternDropDownWidgetID), this, IID_ISTRINGLISTCONTROLDATA);
    OrvGUIUtils::DetachToSubject(widget(kTslGuiPresetNameWidgetID), this, IID_ITEXTCONTROLDATA);
  }
  void Update(ClassID theChange, ISubject* theSubject, PMIID protocol, void* changedBy) override {
    // The base class sees every change first, which keeps its own handling of the dialog's buttons
    // working.
    CDialogObserver::Update(theChange, theSubject, protocol, changedBy);
    InterfacePtr<IControlView> view(theSubject, IID_ICONTROLVIEW);
    if (!view) return;
    if (view->GetWidgetID() == kTslGuiPresetNameWidgetID && protocol == IID_ITEXTCONTROLDATA) {
      InterfacePtr<ITslMgrPreset> edited(this, IID_ITSLMGRPRESET);
      // Keeps the working preset's name current while typing; ApplyDialogFields still reads the
      // box again.
      if (edited) edited->SetName(OrvGUIUtils::GetEditBoxText(view));
    } else if (view->GetWidgetID() == kTslGuiPatternDropDownWidgetID && protocol == IID_ISTRINGLISTCONTROLDATA &&
               theChange == kPopupChangeStateMessage) {
      InterfacePtr<ITslGuiPresetDialogHelper> helper(this, IID_ITSLGUIPRESETDIALOGHELPER);
      // The helper gets the name of the chosen entry, not its position in the list.
      if (helper) helper->ApplyPatternToDialog(OrvGUIUtils::GetSelectedListItemText(view));
    }
  }

 private:
  IControlView* widget(WidgetID id) const { return DialogPanel() ? DialogPanel()->FindWidget(id) : nullptr; }
};

REGISTER_PMINTERFACE(TslGuiEditPresetDialogController, kTslGuiEditPresetDialogControllerImpl);
REGISTER_PMINTERFACE(TslGuiEditPresetDialogObserver, kTslGuiEditPresetDialogObserverImpl);
