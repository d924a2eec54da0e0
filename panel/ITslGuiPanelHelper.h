#pragma once
// The pattern panel's logic, on the panel's boss: the parameter widgets'
// observers and the preset dropdown call back into it.
#include "panel/TslGuiID.h"
#include "host/objects/IPMUnknown.h"

class ISubject;

class ITslGuiPanelHelper : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITSLGUIPANELHELPER);
  virtual void WidgetHit(WidgetID widget, ClassID const& change, ISubject* subject, PMIID const& protocol,
                         void* changedBy) = 0;
  virtual void SelectionChanged() = 0;
  virtual void InitializePanel() = 0;
  // 0 on success, 1 when a needed piece is missing.
  virtual int32 UpdatePresetDropdown() = 0;
};
