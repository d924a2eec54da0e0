#pragma once
// A dialog's controller and the base of its observer: the controller fills
// the fields when the dialog opens and checks and applies them when OK is
// pressed; the observer's base closes the dialog on OK (when the fields pass)
// and on Cancel.
#include "host/ui/IDialog.h"
#include "host/ui/UIIDs.h"
#include "host/model/ISubject.h"

class IDialogController : public IPMUnknown {
 public:
  DECLARE_IID(0x5A13);
  virtual void InitializeDialogFields() = 0;
  // The widget to focus when a field is refused; kInvalidWidgetID when all pass.
  virtual WidgetID ValidateDialogFields() = 0;
  virtual void ApplyDialogFields() = 0;
};

class HOST_API CDialogController : public CPMUnknown<IDialogController> {
 public:
  using CPMUnknown<IDialogController>::CPMUnknown;
  void InitializeDialogFields() override {}
  WidgetID ValidateDialogFields() override { return kInvalidWidgetID; }
  void ApplyDialogFields() override {}

 protected:
  // The dialog's widgets, not referenced.
  IPanelControlData* DialogPanel() const;
  IDialog* Dialog() const;
};

class HOST_API CDialogObserver : public CObserver {
 public:
  using CObserver::CObserver;
  void AutoAttach() override;
  void AutoDetach() override;
  void Update(ClassID theChange, ISubject* theSubject, PMIID protocol, void* changedBy) override;

 protected:
  IPanelControlData* DialogPanel() const;
};
