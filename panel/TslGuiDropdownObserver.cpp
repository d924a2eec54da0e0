// Choice dropdowns (the chosen entry) and numeric combo boxes (their number).
#include "panel/CTslGuiObserver.h"
#include "panel/ITslGuiPanelHelper.h"
#include "contracts/ITslMgrPreset.h"
#include "panel/OrvGUIUtils.h"
#include "host/model/IDocument.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/PlugIn.h"
#include "host/objects/Utils.h"
#include "host/ui/IControlData.h"
#include "host/ui/IPanelMgr.h"

namespace {

// The widget's number as a decimal text; false when its text is no number.
bool NumericText(IPMUnknown const* widget, PMString* out) {
  InterfacePtr<ITextValue> value(widget, IID_ITEXTVALUE);
  if (!value) return false;
  bool16 valid = kFalse;
  PMReal v = value->GetTextAsValue(&valid);
  if (!valid) return false;
  *out = PMString(std::string(), PMString::kNotTranslatable);
  out->AppendNumber(v, -1);
  return true;
}

PMString SelectedEntry(IPMUnknown const* widget) {
  InterfacePtr<IControlView> view(widget, IID_ICONTROLVIEW);
  return OrvGUIUtils::GetSelectedListItemText(view);
}

}  // namespace

class TslGuiDropdownObserver : public CTslGuiObserver {
 public:
  explicit TslGuiDropdownObserver(IPMUnknown* boss) : CTslGuiObserver(boss) {}

  void AutoAttach() override {
    if (::GetClass(this) == kTslGuiSwatchDropDownWidgetBoss) {
      InterfacePtr<IWorkspace> workspace(OrvGUIUtils::QueryActiveWorkspace());
      if (!workspace) return;
      OrvGUIUtils::AddSwatches(this, workspace, kFalse);
    }
    for (PMIID p : {IID_ITEXTCONTROLDATA, IID_IPANELCONTROLDATA, IID_ISTRINGLISTCONTROLDATA})
      OrvGUIUtils::AttachToSubject(Boss(), this, p);
  }
  void AutoDetach() override {
    for (PMIID p : {IID_ITEXTCONTROLDATA, IID_IPANELCONTROLDATA, IID_ISTRINGLISTCONTROLDATA})
      OrvGUIUtils::DetachToSubject(Boss(), this, p);
  }
  void Update(ClassID change, ISubject* subject, PMIID protocol, void* changedBy) override {
    InterfacePtr<IControlView> dialog(QueryDialogView());
    if (dialog) updateDialog(change, subject, protocol, dialog);
    else updatePanel(change, subject, protocol, changedBy);
  }

  int updatePanel(ClassID const& change, ISubject*, PMIID const& protocol, void*) {
    if (change == kTextChangeStateMessage && protocol == IID_ITEXTCONTROLDATA) {
      PMString number;
      // A cleared box and text that is no number store nothing; the box shows the stored value again.
      if (OrvGUIUtils::GetEditBoxText(Boss()).IsEmpty() || !NumericText(this, &number)) {
        RefreshPanel();
        return 1;
      }
      return NewValueSet(number);
    }
    if (change == kPopupChangeStateMessage && protocol == IID_ISTRINGLISTCONTROLDATA) {
      if (::GetClass(this) != kTslGuiChoiceDropDownWidgetBoss) return 0;
      int result = NewValueSet(SelectedEntry(this));
      if (result == 0) {
        InterfacePtr<IPanelMgr> panels(GetExecutionContextSession(), IID_IPANELMGR);
        InterfacePtr<ITslGuiPanelHelper> helper(panels ? panels->GetPanelFromWidgetID(kTslGuiPanelWidgetID) : nullptr,
                                                IID_ITSLGUIPANELHELPER);
        if (helper) helper->SelectionChanged();
      }
      return result;
    }
    return 1;
  }

  int updateDialog(ClassID const& change, ISubject*, PMIID const& protocol, IControlView* dialog) {
    PMString value;
    if (change == kTextChangeStateMessage && protocol == IID_ITEXTCONTROLDATA) {
      PMString const typed = OrvGUIUtils::GetEditBoxText(Boss());
      // A cleared box stores nothing: it shows the preset's value again.
      if (typed.IsEmpty()) return StoreInDialog(dialog, nullptr) == kSuccess ? 0 : 1;
      // Text that is no number goes to the preset as typed, which refuses it and says why.
      if (!NumericText(this, &value)) value = typed;
    } else if (change == kPopupChangeStateMessage && protocol == IID_ISTRINGLISTCONTROLDATA) {
      value = SelectedEntry(this);
    } else {
      return 1;
    }
    return StoreInDialog(dialog, &value) == kSuccess ? 0 : 1;
  }
};

REGISTER_PMINTERFACE(TslGuiDropdownObserver, kTslGuiDropdownObserverImpl);
