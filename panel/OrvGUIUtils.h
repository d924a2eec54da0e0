#pragma once
// Stateless helpers over the host's widget interfaces, used by the panel and
// the dialogs. Widgets are found among a panel's descendants at any depth.
#include <vector>

#include "host/base/PMString.h"
#include "host/model/UIDRef.h"
#include "host/ui/IControlView.h"

class IObserver;
class IWorkspace;

class OrvGUIUtils {
 public:
  static void SelectItemFromDropdown(IControlView* dropdown, PMString const* text);
  static void SetDropdownListItemsText(IPanelControlData* panel, WidgetID const& id,
                                       std::vector<PMString> const& texts);
  static void SetDropDownListStrings(IPanelControlData* panel, WidgetID const& id, std::vector<PMString> const& texts);
  // True when the text was listed; otherwise entry 0 is selected.
  static bool SetDropDownStringValue(IPanelControlData* panel, WidgetID const& id, PMString const* text);
  static PMString GetSelectedListItemText(IControlView* dropdown);
  static PMString GetDropDownText(IPanelControlData* panel, WidgetID const& id);
  static PMString GetEditBoxText(IPMUnknown* widget);
  // Not referenced.
  static IControlView* FindWidget(IPMUnknown* panel, WidgetID id);
  static void EnableWidget(IPanelControlData* panel, WidgetID const& id, bool16 const& enable);
  static int AttachToSubject(IPMUnknown* widget, IObserver* observer, PMIID protocol);
  static int DetachToSubject(IPMUnknown* widget, IObserver* observer, PMIID protocol);
  // The workspace the layout reports as active, referenced; nullptr when none.
  static IWorkspace* QueryActiveWorkspace();
  static void AddSwatches(IPMUnknown const* widget, IWorkspace* workspace, bool16 unused);
  static UID GetSelectedColorUID(IPMUnknown const* widget);
  static void DoSplashScreen(uint32 rsrcID, int pluginID);
};
