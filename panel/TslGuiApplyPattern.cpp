// Applying the chosen pattern to the selected frames, and refreshing them.
#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrSuite.h"
#include "contracts/ITslMgrUtils.h"
#include "panel/OrvGUIUtils.h"
#include "panel/TslGuiPanelHelper.h"
#include "contracts/TslMgrCommandSequence.h"
#include "contracts/TslMgrID.h"
#include "host/base/ErrorUtils.h"
#include "host/commands/CmdUtils.h"
#include "host/model/IDataBase.h"
#include "host/model/IPageItem.h"
#include "host/model/ISelection.h"
#include "host/model/ModelIDs.h"
#include "host/objects/CErrorStringService.h"
#include "host/objects/ObjectModel.h"
#include "host/objects/Utils.h"
#include "host/ui/CAlert.h"

namespace {

// The frames of the selected page items, each once, in selection order; the
// frames reached from a selected item inside them go into reselect as well.
UIDList SelectedFrames(UIDList* reselect) {
  Utils<ISelectionUtils> selection;
  ISelectionManager* manager = selection ? selection->GetActiveSelection() : nullptr;
  InterfacePtr<ISelectionIntegrator> integrator(manager, IID_ISELECTIONINTEGRATOR);
  UIDList frames(manager ? manager->GetDataBase() : nullptr);
  *reselect = UIDList(frames.GetDataBase());
  if (!integrator) return frames;
  for (IPMUnknown* concrete : integrator->GetConcreteSelections()) {
    InterfacePtr<ILayoutTarget> layout(concrete, IID_ILAYOUTTARGET);
    if (!layout) continue;
    UIDList items = layout->GetUIDList(ILayoutTarget::kDontStripStandoffs, ILayoutTarget::kDontStripIfParentLocked);
    IDataBase* db = items.GetDataBase();
    for (int32 i = 0; db && i < items.Length(); ++i) {
      UID uid = items[i];
      // A hierarchy is shallow; the bound guards against a damaged one.
      for (int depth = 0; uid != kInvalidUID && depth < 1000 && db->GetClass(uid) != kSplineItemBoss; ++depth) {
        InterfacePtr<IHierarchy> h(db, uid, IID_IHIERARCHY);
        uid = h ? h->GetParentUID() : kInvalidUID;
      }
      if (uid == kInvalidUID) continue;
      if (frames.Location(uid) < 0) frames.Append(uid);
      if (uid != items[i] && reselect->Location(uid) < 0) reselect->Append(uid);
    }
  }
  return frames;
}

// A selected graphic that a refresh replaced is gone: the frame's new graphic
// is selected in its place, as applying a pattern does.
void SelectNewGraphics(UIDList const& frames) {
  if (frames.IsEmpty()) return;
  Utils<ISelectionUtils> selection;
  InterfacePtr<ILayoutSelectionSuite> layout(selection ? selection->QueryActiveLayoutSelectionSuite() : nullptr);
  if (!layout) return;
  UIDList children(frames.GetDataBase());
  for (int32 i = 0; i < frames.Length(); ++i) {
    InterfacePtr<IHierarchy> h(frames.GetRef(i), IID_IHIERARCHY);
    if (h && h->GetChildCount() > 0) children.Append(h->GetChildUID(0));
  }
  layout->Select(children, Selection::kAddTo, Selection::kDontScrollSelection);
}

}  // namespace

// Each selected frame of the panel's pattern gets its artwork made again from
// its own values; no frame's values change.
ErrorCode TslGuiPanelHelper::refreshSelectedFrames(ITslMgrSuite*) {
  UIDList reselect;
  UIDList const frames = SelectedFrames(&reselect);
  Utils<ITslMgrUtils> utils;
  InterfacePtr<ITslMgrData> shown = selectedFrameData();
  if (!utils || !shown || frames.IsEmpty()) return kFailure;
  PMString const name = *shown->GetPatternName();
  GlobalErrorStatePreserver keep;  // the result tells a failure: later commands run
  ICommandSequence* seq = CmdUtils::BeginCommandSequence();
  if (!seq) return kFailure;
  seq->SetName(PMString("0xA9B00kApplyPatternCmdStringKey"));
  ErrorCode result = kSuccess;
  for (int32 i = 0; i < frames.Length() && result == kSuccess; ++i) {
    InterfacePtr<ITslMgrData> data(frames.GetRef(i), IID_ITSLMGRDATA);
    if (!data || !data->IsPatternApplied() || *data->GetPatternName() != name) continue;
    result = utils->MakePatternLink(UIDList(frames.GetRef(i)), data, 1);
  }
  // A frame that cannot be refreshed undoes the whole refresh.
  result = TslMgrEndSequence(seq, result);
  SelectNewGraphics(reselect);
  return result;
}

void TslGuiPanelHelper::applyPattern(PMString const& name, ITslMgrSuite* suite, bool16 replace) {
  if (name.IsEmpty() || !suite) return;
  InterfacePtr<ITslMgrData> frameData = selectedFrameData();
  if (!frameData) return;
  if (!suite->CanPatternSelection()) return;

  ErrorCode result = kFailure;
  if (frameData->IsPatternApplied() && *frameData->GetPatternName() == name) {
    // The frame keeps its values; with several frames selected each keeps its own.
    result = suite->IsSingleItemSelected() ? suite->PatternSelection(frameData, replace) : refreshSelectedFrames(suite);
  } else {
    InterfacePtr<ITslMgrData> pattern(static_cast<ITslMgrData*>(CreateObject(kTslMgrPatternDataBoss, IID_ITSLMGRDATA)));
    if (!pattern) return;
    pattern->Set(name);
    result = suite->PatternSelection(pattern, replace);
  }

  if (result != kSuccess) {
    PMString message = ErrorUtils::PMGetErrorString(result);
    if (message.IsEmpty()) message = PMString("0xA9B00kFailedToApplyPatternErrorKey");
    return CAlert::ErrorAlert(message);
  }
  if (showPattern() != 0) CAlert::ErrorAlert(PMString(kFailedToUpdatePanelErrorKey));
}
