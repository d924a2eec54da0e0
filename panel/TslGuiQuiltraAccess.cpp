// Reloading the catalogue: the store asks the providers again, then the
// pattern panel (shown first when it is not open) refills its pattern list.
#include "panel/ITslGuiPanelHelper.h"
#include "contracts/ITslMgrDataAccessor.h"
#include "contracts/ITslMgrQuiltraAccess.h"
#include "panel/TslGuiID.h"
#include "host/objects/Utils.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/PlugIn.h"
#include "host/ui/IPanelMgr.h"

// Reloads the pattern catalogue in two steps whose order matters: the accessor reads the patterns
// first, and only then is the panel's helper asked to initialize the panel, so that the panel
// shows the new catalogue. Both the accessor and the panel manager come from the session.
class TslGuiQuiltraAccess : public CPMUnknown<ITslMgrQuiltraAccess> {
 public:
  explicit TslGuiQuiltraAccess(IPMUnknown* boss) : CPMUnknown<ITslMgrQuiltraAccess>(boss) {}

  ErrorCode ReloadPatterns() override {
    InterfacePtr<ITslMgrDataAccessor> accessor(GetExecutionContextSession(), IID_ITSLMGRDATAACCESSOR);
    // A missing accessor or panel manager is not an error: the reload ends early with kSuccess.
    if (!accessor) return kSuccess;
    accessor->InitializePatterns();
    InterfacePtr<IPanelMgr> panels(GetExecutionContextSession(), IID_IPANELMGR);
    if (!panels) return kSuccess;
    IControlView* panel = panels->GetPanelFromWidgetID(kTslGuiPanelWidgetID);
    if (!panel) {
      panels->ShowPanelByWidgetID(kTslGuiPanelWidgetID);
      // Asked for again because the first lookup gave null; if showing failed, helper is null too
      // and the refill is skipped.
      panel = panels->GetPanelFromWidgetID(kTslGuiPanelWidgetID);
    }
    InterfacePtr<ITslGuiPanelHelper> helper(panel, IID_ITSLGUIPANELHELPER);
    if (helper) helper->InitializePanel();
    return kSuccess;
  }
};

REGISTER_PMINTERFACE(TslGuiQuiltraAccess, kTslGuiQuiltraAccessImpl);
