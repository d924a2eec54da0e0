#pragma once
// The new/edit preset dialog's parameter panels: one per pattern, built once
// per dialog and shown or hidden, and the dialog's size.
#include "contracts/ITslMgrData.h"
#include "panel/TslGuiID.h"
#include "host/base/PMString.h"
#include "host/objects/IPMUnknown.h"
#include "host/ui/IControlView.h"

class ITslMgrPreset;

class ITslGuiPresetDialogHelper : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITSLGUIPRESETDIALOGHELPER);
  virtual ErrorCode HideDynamicPanels() = 0;
  // Referenced; nullptr on failure.
  virtual IControlView* QueryPatternPanel(PMString const& patternName) = 0;
  virtual ErrorCode SetDefaultDataInParamPanel(IPanelControlData* row, ITslMgrData* data, int n) = 0;
  virtual ErrorCode SetDataInParamPanel(IPanelControlData* row, ITslMgrPreset* preset, int n) = 0;
  // Referenced; nullptr for a type without a row.
  virtual IControlView* QueryParamPanel(ITslMgrData::ParamType type, int n) = 0;
  virtual ErrorCode ApplyPatternToDialog(PMString const& patternName) = 0;
  virtual ErrorCode SetToDefault() = 0;
  virtual WidgetID GetActivePatternPanel() = 0;
};

// The container takes the shown parameter panel's height and the dialog grows with it.
void TslGuiSizeDialogToPanel(IPMUnknown* dialogBoss, IControlView* panel);
