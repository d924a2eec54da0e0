#pragma once
// The pattern panel's logic: the pattern dropdown, the Add/Refresh button and
// one parameter panel per pattern name, built once and then shown or hidden.
#include <map>

#include "panel/ITslGuiPanelHelper.h"
#include "contracts/ITslMgrData.h"
#include "host/base/PMString.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/InterfacePtr.h"

class IControlView;
class IPanelControlData;
class ITslMgrData;
class ITslMgrSuite;

class TslGuiPanelHelper : public CPMUnknown<ITslGuiPanelHelper> {
 public:
  explicit TslGuiPanelHelper(IPMUnknown* boss) : CPMUnknown<ITslGuiPanelHelper>(boss) {}
  ~TslGuiPanelHelper() { m_patternPanels.clear(); }

  void WidgetHit(WidgetID widget, ClassID const& change, ISubject* subject, PMIID const& protocol,
                 void* changedBy) override;
  void SelectionChanged() override;
  void InitializePanel() override;
  int32 UpdatePresetDropdown() override;

 private:
  void resetToDefault();
  int32 showPattern();
  // The parameter panel of the selected frame's pattern (not referenced), built when needed.
  IControlView* getPatternPanel();
  IControlView* buildPatternPanel(ITslMgrData* data);
  void fillRow(IControlView* row, ITslMgrData* data, int32 n);
  void applyPattern(PMString const& name, ITslMgrSuite* suite, bool16 replace);
  [[nodiscard]] ErrorCode refreshSelectedFrames(ITslMgrSuite* suite);
  void buttonHit(PMString const& text);
  void dropdownHit();
  void setPanelHeight(PMReal const& height);
  InterfacePtr<IPanelControlData> panel() const;
  InterfacePtr<ITslMgrData> selectedFrameData() const;

  std::map<PMString, WidgetID> m_patternPanels;
  static int32 ms_numberOfPanels;
};
