#pragma once
// Base of the observers on the parameter rows' value widgets: hands a new
// value to the preset a dialog edits, or to the selected frames through the
// selection suite. The parameter number comes from the row's WidgetID.
#include "host/base/PMString.h"
#include "host/model/ISubject.h"

class IControlView;

// The parameter row holding a value widget (not referenced) and its parameter
// number (row WidgetID - the row base); nullptr when the widget is in no row.
IControlView* ParamRowOf(IPMUnknown const* widget, int32* n);

class CTslGuiObserver : public CObserver {
 public:
  explicit CTslGuiObserver(IPMUnknown* boss) : CObserver(boss) {}
  // 0 when the value was handed on, 1 when there was nothing to hand it to.
  virtual int NewValueSet(PMString const& value);

 protected:
  // The row holding the observed widget (not referenced) and its parameter number.
  IControlView* Row(int32* n) const;
  // The dialog the widget lives in (referenced), or nullptr in the panel.
  IControlView* QueryDialogView() const;
  // Dialog mode: stores the value as the row's parameter of the preset the
  // dialog edits, telling a refusal, then shows the preset's values in the
  // rows again. No value stores nothing and only restores the rows.
  ErrorCode StoreInDialog(IControlView* dialog, PMString const* value) const;
  // Shows the selected frame's stored values in the pattern panel again.
  void RefreshPanel() const;
  // Hands the host panel that holds the row the WidgetID of a widget to focus.
  void FocusInRow(IControlView* row, bool useRowsSecondChild) const;
};
