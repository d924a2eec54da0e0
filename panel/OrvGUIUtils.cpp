/*
 * Reads, fills and selects in the host's list, text and swatch widgets, attaches observers to them
 * and opens the splash dialog. No state is kept: each call queries the interfaces it needs again.
 * Methods that take a WidgetID go through FindWidget, and a widget that is missing or lacks the
 * interface makes the call do nothing or return an empty, false or zero result.
 */
#include "panel/OrvGUIUtils.h"

#include "host/model/IDocument.h"
#include "host/model/ISubject.h"
#include "host/model/ISwatch.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/Utils.h"
#include "host/ui/CAlert.h"
#include "host/ui/IControlData.h"
#include "host/ui/IDialog.h"
#include "host/ui/ILayoutUIUtils.h"

namespace {

void FillList(IPanelControlData* panel, WidgetID const& id, std::vector<PMString> const& texts, bool16 notify) {
  InterfacePtr<IStringListControlData> list(OrvGUIUtils::FindWidget(panel, id), IID_ISTRINGLISTCONTROLDATA);
  if (!list) return;
  list->Clear(kFalse, notify);
  for (PMString const& t : texts) list->AddString(t, IStringListControlData::kEnd, kFalse, notify);
}

}  // namespace

void OrvGUIUtils::SelectItemFromDropdown(IControlView* dropdown, PMString const* text) {
  InterfacePtr<IStringListControlData> list(dropdown, IID_ISTRINGLISTCONTROLDATA);
  InterfacePtr<IDropDownListController> controller(dropdown, IID_IDROPDOWNLISTCONTROLLER);
  if (!list || !controller || !text) return;
  int32 i = list->GetIndex(*text);
  // A text that is not listed leaves the selection as it was, whereas SetDropDownStringValue falls
  // back to entry 0.
  if (i >= 0) controller->Select(i, kTrue, kFalse);
}

// Differs from SetDropDownListStrings only in passing notify as kFalse.
void OrvGUIUtils::SetDropdownListItemsText(IPanelControlData* panel, WidgetID const& id,
                                           std::vector<PMString> const& texts) {
  FillList(panel, id, texts, kFalse);
}

void OrvGUIUtils::SetDropDownListStrings(IPanelControlData* panel, WidgetID const& id,
                                         std::vector<PMString> const& texts) {
  FillList(panel, id, texts, kTrue);
}

bool OrvGUIUtils::SetDropDownStringValue(IPanelControlData* panel, WidgetID const& id, PMString const* text) {
  IControlView* dropdown = FindWidget(panel, id);
  InterfacePtr<IStringListControlData> list(dropdown, IID_ISTRINGLISTCONTROLDATA);
  InterfacePtr<IDropDownListController> controller(dropdown, IID_IDROPDOWNLISTCONTROLLER);
  if (!list || !controller) return false;
  // A null text counts as not listed. A text at index 2 selects 2 and gives true; an index of -1
  // selects 0 and gives false.
  int32 i = text ? list->GetIndex(*text) : -1;
  controller->Select(i >= 0 ? i : 0, kTrue, kFalse);
  return i >= 0;
}

PMString OrvGUIUtils::GetSelectedListItemText(IControlView* dropdown) {
  InterfacePtr<IStringListControlData> list(dropdown, IID_ISTRINGLISTCONTROLDATA);
  InterfacePtr<IDropDownListController> controller(dropdown, IID_IDROPDOWNLISTCONTROLLER);
  // A negative index means nothing is selected and must not reach GetString.
  if (!list || !controller || controller->GetSelected() < 0) return PMString();
  return list->GetString(controller->GetSelected());
}

PMString OrvGUIUtils::GetDropDownText(IPanelControlData* panel, WidgetID const& id) {
  return GetSelectedListItemText(FindWidget(panel, id));
}

PMString OrvGUIUtils::GetEditBoxText(IPMUnknown* widget) {
  InterfacePtr<ITextControlData> text(widget, IID_ITEXTCONTROLDATA);
  PMString s = text ? text->GetString() : PMString();
  // Text typed by the user must be taken as it is, not looked up as a string key.
  s.SetTranslatable(kFalse);
  return s;
}

// The pointer is borrowed. Passing it with an IID to an InterfacePtr, as the methods here do,
// takes a separate reference; wrapping it alone would release one the caller does not own.
IControlView* OrvGUIUtils::FindWidget(IPMUnknown* panel, WidgetID id) {
  InterfacePtr<IPanelControlData> data(panel, IID_IPANELCONTROLDATA);
  return data ? data->FindWidget(id, 9999) : nullptr;
}

void OrvGUIUtils::EnableWidget(IPanelControlData* panel, WidgetID const& id, bool16 const& enable) {
  if (IControlView* w = FindWidget(panel, id)) w->Enable(enable, kTrue);
}

int OrvGUIUtils::AttachToSubject(IPMUnknown* widget, IObserver* observer, PMIID protocol) {
  InterfacePtr<ISubject> subject(widget, IID_ISUBJECT);
  if (!subject) return 0;
  // The test keeps repeated calls from attaching the observer twice; the result is 1 even if it
  // was attached before, and 0 only without a subject.
  if (!subject->IsAttached(observer, protocol, observer->GetAttachIID()))
    subject->AttachObserver(observer, protocol, observer->GetAttachIID());
  return 1;
}

int OrvGUIUtils::DetachToSubject(IPMUnknown* widget, IObserver* observer, PMIID protocol) {
  InterfacePtr<ISubject> subject(widget, IID_ISUBJECT);
  if (!subject) return 0;
  if (subject->IsAttached(observer, protocol, observer->GetAttachIID()))
    subject->DetachObserver(observer, protocol, observer->GetAttachIID());
  return 1;
}

IWorkspace* OrvGUIUtils::QueryActiveWorkspace() {
  Utils<ILayoutUIUtils> layout;
  return layout ? layout->QueryActiveWorkspace() : nullptr;
}

void OrvGUIUtils::AddSwatches(IPMUnknown const* widget, IWorkspace* workspace, bool16) {
  InterfacePtr<IColorListControlData> colours(widget, IID_ICOLORLISTCONTROLDATA);
  InterfacePtr<ISwatchList> swatches(workspace, IID_ISWATCHLIST);
  if (!colours || !swatches) return;
  colours->SetSwatchList(::GetUIDRef(workspace));
  // The list is set before the selection because the default swatch's UID belongs to this
  // workspace.
  colours->Select(swatches->GetDefaultSwatchUID(), kTrue, kFalse);
}

UID OrvGUIUtils::GetSelectedColorUID(IPMUnknown const* widget) {
  InterfacePtr<IWorkspace> workspace(QueryActiveWorkspace());
  InterfacePtr<IColorListControlData> colours(widget, IID_ICOLORLISTCONTROLDATA);
  if (!workspace || !colours) return 0;
  UIDRef active = ::GetUIDRef(workspace);
  // Reading can change the widget: a dropdown still set to another workspace's swatches is
  // switched first, and its earlier choice gives way to the active workspace's default.
  if (colours->GetSwatchList() != active) AddSwatches(widget, workspace, kFalse);
  return colours->GetSelected();
}

void OrvGUIUtils::DoSplashScreen(uint32 rsrcID, int pluginID) {
  // While an alert is showing the request is dropped, not queued.
  if (host::AlertSink::Instance().IsShowing()) return;
  InterfacePtr<IDialogMgr> mgr(GetExecutionContextSession(), IID_IDIALOGMGR);
  InterfacePtr<IDialog> dialog(mgr ? mgr->CreateNewDialog(rsrcID, PluginID{uint32(pluginID)}, IDialog::kModeless) : nullptr);
  if (dialog) dialog->Open();
}

