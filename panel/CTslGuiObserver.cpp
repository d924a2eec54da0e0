/*
 * Takes a new value from a parameter row's widget, stores it and shows again what was stored.
 * NewValueSet finds the row first, then looks for a dialog above the widget: with one,
 * StoreInDialog changes the preset being edited; without one, the selection suite changes the
 * frames and RefreshPanel reloads the panel. Only after that does FocusInRow move the key focus.
 */
#include "panel/CTslGuiObserver.h"

#include "panel/ITslGuiPanelHelper.h"
#include "panel/ITslGuiPresetDialogHelper.h"
#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrPreset.h"
#include "contracts/ITslMgrSuite.h"
#include "host/base/ErrorUtils.h"
#include "host/model/ISelection.h"
#include "host/model/UIDRef.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/Utils.h"
#include "host/ui/CAlert.h"
#include "host/ui/IControlView.h"
#include "host/ui/IDialog.h"

IControlView* CTslGuiObserver::Row(int32* n) const { return ParamRowOf(this, n); }

// The row is the widget's direct parent and must be a view with children and a valid WidgetID. A
// row at base + 3 gives n = 3; the number is not checked against a parameter count here. On
// nullptr *n is left as it was.
IControlView* ParamRowOf(IPMUnknown const* widget, int32* n) {
  InterfacePtr<IWidgetParent> parent(widget, IID_IWIDGETPARENT);
  IPMUnknown* rowBoss = parent ? parent->GetParent() : nullptr;
  InterfacePtr<IControlView> row(rowBoss, IID_ICONTROLVIEW);
  InterfacePtr<IPanelControlData> children(rowBoss, IID_IPANELCONTROLDATA);
  if (!row || !children || !row->GetWidgetID().IsValid()) return nullptr;
  *n = int32(row->GetWidgetID().Get()) - int32(kTslGuiParamRowBaseWidgetID);
  return row.get();
}

IControlView* CTslGuiObserver::QueryDialogView() const {
  InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
  // QueryParentFor returns a reference, which this InterfacePtr takes over and releases; the view
  // returned below carries its own, which the caller must release.
  InterfacePtr<IDialog> dialog(parent ? static_cast<IDialog*>(parent->QueryParentFor(IID_IDIALOG)) : nullptr);
  return dialog ? static_cast<IControlView*>(dialog->QueryInterface(IID_ICONTROLVIEW)) : nullptr;
}

void CTslGuiObserver::RefreshPanel() const {
  InterfacePtr<IWidgetParent> parent(this, IID_IWIDGETPARENT);
  InterfacePtr<ITslGuiPanelHelper> helper(
      parent ? static_cast<ITslGuiPanelHelper*>(parent->QueryParentFor(IID_ITSLGUIPANELHELPER)) : nullptr);
  if (helper) helper->SelectionChanged();
}

void CTslGuiObserver::FocusInRow(IControlView* row, bool useRowsSecondChild) const {
  InterfacePtr<IPanelControlData> children(row, IID_IPANELCONTROLDATA);
  InterfacePtr<IWidgetParent> rowParent(row, IID_IWIDGETPARENT);
  InterfacePtr<IPanelControlData> holder(rowParent ? rowParent->GetParent() : nullptr, IID_IPANELCONTROLDATA);
  InterfacePtr<IControlView> self(this, IID_ICONTROLVIEW);
  if (!children || !holder || !self) return;
  // Children count from 0, so index 1 is the second. A row with one child, or a false flag, gives
  // the focus to the observed widget instead.
  WidgetID target = useRowsSecondChild && children->Length() > 1 ? children->GetWidget(1)->GetWidgetID()
                                                                  : self->GetWidgetID();
  holder->SetKeyFocus(target);
}

ErrorCode CTslGuiObserver::StoreInDialog(IControlView* dialog, PMString const* value) const {
  InterfacePtr<ITslMgrPreset> preset(dialog, IID_ITSLMGRPRESET);
  int32 n = 0;
  IControlView* row = Row(&n);
  if (!preset || !row || !preset->GetParamName(n)) return kFailure;
  // With no value this stays kFailure, so a call that only restores the rows returns failure
  // though nothing was refused.
  ErrorCode result = kFailure;
  if (value) {
    PMString refusal;
    result = preset->SetCurrentValue(n, *value, &refusal);
    // A refused value is told with what the parameter takes, not dropped in silence.
    if (result != kSuccess)
      CAlert::ErrorAlert(refusal.IsEmpty() ? PMString("0xA9B00kTslMgrParamChangeErrorCodeStringKey") : refusal);
  }
  // The rows show what the preset holds: the old value after a refusal, and the
  // choices of parameters that follow this one (a font's styles) after a change.
  InterfacePtr<ITslGuiPresetDialogHelper> helper(dialog, IID_ITSLGUIPRESETDIALOGHELPER);
  InterfacePtr<IWidgetParent> rowParent(row, IID_IWIDGETPARENT);
  InterfacePtr<IPanelControlData> rows(rowParent ? rowParent->GetParent() : nullptr, IID_IPANELCONTROLDATA);
  for (int32 i = 0; helper && rows && i < rows->Length(); ++i) {
    InterfacePtr<IPanelControlData> other(rows->GetWidget(i), IID_IPANELCONTROLDATA);
    // Both IDs are made signed before subtracting, so an ID below the base gives a negative k.
    // With 4 parameters, k from 1 to 4 is shown; 0 and 5 are skipped.
    int32 const k = int32(rows->GetWidget(i)->GetWidgetID().Get()) - int32(kTslGuiParamRowBaseWidgetID);
    if (other && k >= 1 && k <= preset->GetNumberOfParams()) helper->SetDataInParamPanel(other, preset, k);
  }
  return result;
}

int CTslGuiObserver::NewValueSet(PMString const& value) {
  Utils<ISelectionUtils> selection;
  ISelectionManager* active = selection ? selection->GetActiveSelection() : nullptr;
  int32 n = 0;
  IControlView* row = Row(&n);
  if (!active || !row) return 1;

  if (InterfacePtr<IControlView> dialog(QueryDialogView()); dialog) {
    // StoreInDialog has already told a refusal, so no second alert follows, and FocusInRow is not
    // reached.
    if (StoreInDialog(dialog, &value) != kSuccess) return 1;
  } else {
    InterfacePtr<ITslMgrSuite> suite(active, IID_ITSLMGRSUITE);
    if (!suite) {
      CAlert::ErrorAlert(PMString("0xA9B00kCantProcessChangeKey"));
      return 1;
    }
    UIDRef frame;
    if (suite->GetSelectionSplineItemRef(&frame) != kSuccess || !frame.GetDataBase()) return 1;
    InterfacePtr<ITslMgrData> data(frame, IID_ITSLMGRDATA);
    if (!data || !data->IsLinkedToPattern()) return 1;
    PMString error;
    {
      GlobalErrorStatePreserver keep;  // a refusal is told, and later commands run
      ErrorCode result = suite->SetParamSelection(data->GetParamType(n), n, value, &error, nullptr);
      // A cleared box whose parameter takes no empty value just shows the stored value again.
      if (result != kSuccess && !error.IsEmpty() && !value.IsEmpty()) CAlert::ErrorAlert(error);
    }
    // Shows what was stored: a refused value gives way to the old one.
    RefreshPanel();
  }
  // A value refused in the panel also gets here and returns 0, while a refusal in the dialog has
  // returned 1 above.
  FocusInRow(row, true);
  return 0;
}
