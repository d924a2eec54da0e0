// The presets dialog's list box: one row per preset of the active workspace.
#include "panel/ITslGuiListBoxController.h"
#include "contracts/ITslMgrPreset.h"
#include "contracts/ITslMgrStyleNameTable.h"
#include "panel/OrvGUIUtils.h"
#include "contracts/TslMgrID.h"
#include "host/model/IDocument.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/PlugIn.h"
#include "host/ui/IControlData.h"

// Holds no rows or cached presets of its own, so each Refresh rebuilds the list from the workspace
// that is active at that moment.
class TslGuiListBoxController : public CPMUnknown<ITslGuiListBoxController> {
 public:
  explicit TslGuiListBoxController(IPMUnknown* boss) : CPMUnknown<ITslGuiListBoxController>(boss) {}

  // Both interfaces are tested before the list is cleared, so a failing call leaves the old rows
  // standing.
  ErrorCode Refresh() override {
    InterfacePtr<IStringListControlData> list(this, IID_ISTRINGLISTCONTROLDATA);
    InterfacePtr<IWorkspace> workspace(OrvGUIUtils::QueryActiveWorkspace());
    InterfacePtr<ITslMgrStyleNameTable> table(workspace, IID_ITSLMGRSTYLENAMETABLE);
    if (!list || !table) return kFailure;
    list->Clear(kTrue, kTrue);
    for (int32 i = 0; i < table->GetNumStyles(); ++i) {
      UID const uid = table->GetNthStyle(i);
      // An invalid UID or a missing preset ends the loop instead of being skipped, so row i always
      // belongs to style i; the shortened list still counts as success.
      if (uid == kInvalidUID) break;
      InterfacePtr<ITslMgrPreset> preset(UIDRef(workspace->GetDataBase(), uid), IID_ITSLMGRPRESET);
      if (!preset) break;
      PMString name = preset->GetPresetName();
      // A preset name is shown as it is, not looked up as a string key.
      name.SetTranslatable(kFalse);
      list->AddString(name, IStringListControlData::kEnd, kTrue, kTrue);
    }
    return kSuccess;
  }
};

REGISTER_PMINTERFACE(TslGuiListBoxController, kTslGuiListBoxControllerImpl);
