// The bases of dialog controllers and observers.
#include "host/ui/IDialogController.h"

#include "host/ui/IControlData.h"
#include "host/objects/InterfacePtr.h"

IDialog* CDialogController::Dialog() const { return InterfacePtr<IDialog>(this, IID_IDIALOG).get(); }

IPanelControlData* CDialogController::DialogPanel() const {
  return InterfacePtr<IPanelControlData>(this, IID_IPANELCONTROLDATA).get();
}

IPanelControlData* CDialogObserver::DialogPanel() const {
  return InterfacePtr<IPanelControlData>(this, IID_IPANELCONTROLDATA).get();
}

void CDialogObserver::AutoAttach() {
  IPanelControlData* panel = DialogPanel();
  if (!panel) return;
  for (WidgetID id : {kOKButtonWidgetID, kCancelButton_WidgetID}) {
    InterfacePtr<ISubject> subject(panel->FindWidget(id), IID_ISUBJECT);
    if (subject && !subject->IsAttached(this, IID_IBOOLEANCONTROLDATA))
      subject->AttachObserver(this, IID_IBOOLEANCONTROLDATA);
  }
}

void CDialogObserver::AutoDetach() {
  IPanelControlData* panel = DialogPanel();
  if (!panel) return;
  for (WidgetID id : {kOKButtonWidgetID, kCancelButton_WidgetID}) {
    InterfacePtr<ISubject> subject(panel->FindWidget(id), IID_ISUBJECT);
    if (subject && subject->IsAttached(this, IID_IBOOLEANCONTROLDATA))
      subject->DetachObserver(this, IID_IBOOLEANCONTROLDATA);
  }
}

void CDialogObserver::Update(ClassID theChange, ISubject* theSubject, PMIID protocol, void*) {
  if (theChange != kTrueStateMessage || protocol != IID_IBOOLEANCONTROLDATA) return;
  InterfacePtr<IControlView> button(theSubject, IID_ICONTROLVIEW);
  InterfacePtr<IDialog> dialog(this, IID_IDIALOG);
  if (!button || !dialog) return;
  if (button->GetWidgetID() == kCancelButton_WidgetID) return dialog->Close(kFalse);
  if (button->GetWidgetID() != kOKButtonWidgetID) return;
  InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
  if (controller) {
    // A refused field keeps the dialog open, its widget focused.
    WidgetID const refused = controller->ValidateDialogFields();
    if (refused != kInvalidWidgetID) {
      if (IPanelControlData* panel = DialogPanel()) panel->SetKeyFocus(refused);
      return;
    }
  }
  if (controller) controller->ApplyDialogFields();
  dialog->Close(kTrue);
}
