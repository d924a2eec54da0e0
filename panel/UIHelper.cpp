/*
 * Reaches widgets, dialogs and palette panels by their IDs and turns a missing object into
 * kFailure or nullptr, so callers need no interface queries of their own. The widget methods
 * search below the panel they are given; the other two start from the session's managers. Output
 * parameters are written only on success, so a caller's preset value survives a failure.
 */
#include "panel/UIHelper.h"

#include "panel/OrvGUIUtils.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/Utils.h"
#include "host/ui/CAlert.h"
#include "host/ui/IControlData.h"
#include "host/ui/IPanelMgr.h"

namespace mossgate {

ErrorCode UIHelper::GetStringFromWidget(IPanelControlData* panel, WidgetID id, PMString& out) const {
  InterfacePtr<ITextControlData> text(OrvGUIUtils::FindWidget(panel, id), IID_ITEXTCONTROLDATA);
  if (!text) return kFailure;
  out = text->GetString();
  return kSuccess;
}

ErrorCode UIHelper::GetCheckBoxState(IPanelControlData* panel, WidgetID id, int16& out) const {
  InterfacePtr<ITriStateControlData> box(OrvGUIUtils::FindWidget(panel, id), IID_ITRISTATECONTROLDATA);
  if (!box) return kFailure;
  // Yields 1 only for a selected box; any other state of the control gives 0.
  out = box->IsSelected() ? 1 : 0;
  return kSuccess;
}

ErrorCode UIHelper::SetCheckBoxState(IPanelControlData* panel, WidgetID id, int16 state, int16 notify,
                                     int16 invalidate) const {
  InterfacePtr<ITriStateControlData> box(OrvGUIUtils::FindWidget(panel, id), IID_ITRISTATECONTROLDATA);
  if (!box) return kFailure;
  // Acts only on a real change, so setting the current state again sends no notification. Every
  // state but 1 counts as off: a 2 deselects a selected box. Note that Select and Deselect take
  // invalidate before notify, the reverse of this method's parameters.
  if (state == 1 && !box->IsSelected()) box->Select(invalidate, notify);
  else if (state != 1 && box->IsSelected()) box->Deselect(invalidate, notify);
  return kSuccess;
}

IDialog* UIHelper::CreateIDDialog(uint32 const& rsrcID, PluginID const& plugin, IDialog::DialogType type,
                                  int16 allowWhileModal) const {
  // allowWhileModal does not lift this test: a showing alert blocks every new dialog, while the
  // flag only skips the modal check below.
  if (host::AlertSink::Instance().IsShowing()) return nullptr;
  InterfacePtr<IDialogMgr> mgr(GetExecutionContextSession(), IID_IDIALOGMGR);
  if (!mgr || (allowWhileModal == 0 && mgr->IsModalDialogOpen())) return nullptr;
  return mgr->CreateNewDialog(rsrcID, plugin, type);
}

ErrorCode UIHelper::GetPanelControlData(WidgetID const& id, IPanelControlData*& out) const {
  InterfacePtr<IPanelMgr> mgr(GetExecutionContextSession(), IID_IPANELMGR);
  IControlView* panel = mgr ? mgr->GetPanelFromWidgetID(id) : nullptr;
  InterfacePtr<IPanelControlData> data(panel, IID_IPANELCONTROLDATA);
  if (!data) return kFailure;
  // The local InterfacePtr drops its reference on return, so the pointer is good only as long as
  // the panel itself lives, and the caller must not release it.
  out = data.get();
  return kSuccess;
}

}  // namespace mossgate
