// Windows: palette panels and their manager, dialogs, the active workspace,
// and attaching the observers of the widgets of an open window.
#include <vector>

#include "host/ui/ActiveSelectionObserver.h"
#include "host/ui/CAlert.h"
#include "host/ui/IDialog.h"
#include "host/ui/IDialogController.h"
#include "host/ui/ILayoutUIUtils.h"
#include "host/ui/IPanelMgr.h"
#include "host/ui/ViewResources.h"
#include "host/ui/WidgetImpls.h"
#include "host/model/IDataBase.h"
#include "host/model/IDocument.h"
#include "host/model/ISelection.h"
#include "host/model/Layout.h"
#include "host/model/ModelIDs.h"
#include "host/objects/Application.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/ObjectModel.h"

namespace host::ui {
namespace {

// The open panels, in the order they were opened. The list owns a reference to each view; raw
// pointers given out by OpenPanel and GetPanelFromWidgetID are borrowed from it.
std::vector<InterfacePtr<IControlView>>& Panels() {
  static std::vector<InterfacePtr<IControlView>> panels;
  return panels;
}
bool gHooked = false;
// A count rather than a flag, because the answer to one modal dialog may open another before the
// first has closed.
int32 gModalDialogs = 0;
// The innermost live DialogAnswers, or null. Each one remembers the one before it, so they form a
// stack.
DialogAnswers* gAnswers = nullptr;

class PanelMgrImpl : public CPMUnknown<IPanelMgr> {
 public:
  using CPMUnknown::CPMUnknown;
  IControlView* GetPanelFromWidgetID(WidgetID id) const override {
    for (auto& p : Panels())
      if (p->GetWidgetID() == id) return p.get();
    return nullptr;
  }
  bool16 IsPanelWithWidgetIDShown(WidgetID id) const override {
    IControlView* p = GetPanelFromWidgetID(id);
    return p && p->IsVisible();
  }
  void ShowPanelByWidgetID(WidgetID id) override {
    PluginID plugin;
    uint32 rsrcID = 0;
    // The lookup comes first because OpenPanel does not test for duplicates and would build a
    // second panel with the same ID.
    if (!GetPanelFromWidgetID(id) && FindViewOfWidget(id, &plugin, &rsrcID)) OpenPanel(plugin, rsrcID);
  }
};

class LayoutUIUtilsImpl : public CPMUnknown<ILayoutUIUtils> {
 public:
  using CPMUnknown::CPMUnknown;
  // An open document's workspace wins over the session's. Without either a document or a session
  // the result is null, so callers must test it.
  IWorkspace* QueryActiveWorkspace() const override {
    if (IDataBase* doc = GetActiveDocument()) return QueryWorkspaceOf(doc);
    ISession* session = GetExecutionContextSession();
    return session ? session->QueryWorkspace() : nullptr;
  }
  IDocument* GetFrontDocument() const override {
    // The document object lives as long as its database is open.
    InterfacePtr<IDocument> doc(QueryDocumentOf(GetActiveDocument()));
    return doc.get();
  }
};

class DialogImpl : public CPMUnknown<IDialog> {
 public:
  using CPMUnknown::CPMUnknown;
  void SetType(DialogType t) { type_ = t; }
  DialogType GetDialogType() const override { return type_; }
  void Open() override {
    if (open_) return;
    open_ = kTrue;
    ok_ = kFalse;
    InterfacePtr<IDialogController> controller(this, IID_IDIALOGCONTROLLER);
    // Fields are filled before AttachObservers runs, so setting the initial values does not reach
    // observers that are only attached by this opening.
    if (controller) controller->InitializeDialogFields();
    AttachObservers(GetDialogPanel());
    if (type_ == kModeless) {
      DialogAnswers::AnswerOpened(this);
      return;
    }
    // A modal dialog is answered (or cancelled) before Open returns.
    ++gModalDialogs;
    // The answer may drop the last outside reference to the dialog; this one keeps the object
    // alive for the lines that still use open_.
    InterfacePtr<IDialog> keep(this, IID_IDIALOG);
    DialogAnswers::AnswerOpened(this);
    // If the answer left the dialog open, or there was none, it counts as cancelled. Open
    // therefore returns with a modal dialog closed.
    if (open_) Close(kFalse);
    --gModalDialogs;
  }
  void Close(bool16 ok) override {
    if (!open_) return;
    // Both flags are set before detaching, so an observer that calls Close again returns at once
    // and one that asks for the result already sees it.
    open_ = kFalse;
    ok_ = ok;
    DetachObservers(GetDialogPanel());
  }
  bool16 IsOpen() const override { return open_; }
  bool16 WasClosedWithOK() const override { return ok_; }
  IControlView* GetDialogPanel() const override {
    InterfacePtr<IControlView> view(this, IID_ICONTROLVIEW);
    return view.get();  // the dialog's own view, alive as long as the dialog
  }

 private:
  DialogType type_ = kMovableModal;
  bool16 open_ = kFalse, ok_ = kFalse;
};

class DialogMgrImpl : public CPMUnknown<IDialogMgr> {
 public:
  using CPMUnknown::CPMUnknown;
  IDialog* CreateNewDialog(uint32 rsrcID, PluginID plugin, IDialog::DialogType type) override {
    InterfacePtr<IControlView> view(CreateView(plugin, rsrcID));
    InterfacePtr<IDialog> dialog(view, IID_IDIALOG);
    if (!dialog) return nullptr;
    // The cast relies on the view's IDialog being a DialogImpl. A dialog resource whose class
    // supplies another IDialog implementation must not come through here.
    static_cast<DialogImpl*>(dialog.get())->SetType(type);
    return dialog.forget();
  }
  bool16 IsModalDialogOpen() const override { return gModalDialogs > 0; }
};

void Attach(IControlView* view) {
  if (!view || view->IsObserving()) return;
  // Marked before AutoAttach runs, so a nested call for the same view stops at the test above.
  // That test also skips the children: widgets added later below an observing view need their own
  // AttachObservers call.
  view->SetObserving(kTrue);
  InterfacePtr<IObserver> observer(view, IID_IOBSERVER);
  if (observer) observer->AutoAttach();
  // Observers may change the children; look at them afterwards.
  InterfacePtr<IPanelControlData> panel(view, IID_IPANELCONTROLDATA);
  // Length is read again on each pass, so children added while a sibling attaches are visited too.
  for (int32 i = 0; panel && i < panel->Length(); ++i) Attach(panel->GetWidget(i));
}

void Detach(IControlView* view) {
  if (!view || !view->IsObserving()) return;
  InterfacePtr<IPanelControlData> panel(view, IID_IPANELCONTROLDATA);
  // The reverse of Attach: last child first, and children before their parent. Counting down keeps
  // the remaining indexes valid if a child goes away while it detaches.
  for (int32 i = panel ? panel->Length() - 1 : -1; i >= 0; --i) Detach(panel->GetWidget(i));
  InterfacePtr<IObserver> observer(view, IID_IOBSERVER);
  if (observer) observer->AutoDetach();
  view->SetObserving(kFalse);
}

}  // namespace

void AttachObservers(IControlView* root) {
  // Holds the root during the walk, since observer code may release it.
  InterfacePtr<IControlView> keep(root, IID_ICONTROLVIEW);
  Attach(root);
}

void DetachObservers(IControlView* root) {
  InterfacePtr<IControlView> keep(root, IID_ICONTROLVIEW);
  Detach(root);
}

IControlView* OpenPanel(PluginID plugin, uint32 rsrcID) {
  EnsureUI();
  InterfacePtr<IControlView> panel(CreateView(plugin, rsrcID));
  if (!panel) return nullptr;
  // One hook serves all panels. It clears the flag when it runs, so a panel opened after that
  // registers a new one.
  if (!gHooked) {
    gHooked = true;
    // Panels close before documents do, while every plug-in is still there.
    Application::Instance().AddShutdownHook(
        [] {
          CloseAllPanels();
          gHooked = false;
        },
        true);
  }
  // Listed before attaching, so observers can already find the panel by its ID.
  Panels().push_back(panel);
  AttachObservers(panel);
  return panel.get();
}

void ClosePanel(WidgetID id) {
  auto& panels = Panels();
  for (auto it = panels.begin(); it != panels.end(); ++it) {
    if ((*it)->GetWidgetID() != id) continue;
    // The copy keeps the view alive once its entry is erased. Erasing comes before detaching, so
    // observers no longer find the panel, and the loop must end here because the iterator is now
    // invalid.
    InterfacePtr<IControlView> panel = *it;
    panels.erase(it);
    DetachObservers(panel);
    return;
  }
}

// ClosePanel removes the first match, so with two panels of one ID it may not be the last entry
// that goes, but each pass still shortens the list.
void CloseAllPanels() {
  while (!Panels().empty()) ClosePanel(Panels().back()->GetWidgetID());
}

// Objects must be destroyed in the reverse order of their creation, since the destructor simply
// puts previous_ back.
DialogAnswers::DialogAnswers(Answer answer) : answer_(std::move(answer)), previous_(gAnswers) { gAnswers = this; }
DialogAnswers::~DialogAnswers() { gAnswers = previous_; }

void DialogAnswers::AnswerOpened(IDialog* dialog) {
  // Taken once, because the answer may create a nested DialogAnswers and so change gAnswers.
  DialogAnswers* a = gAnswers;
  if (!a) return;
  ++a->opened_;
  if (a->answer_) a->answer_(dialog);
}

void DeclareWindowImpls() {
  auto& om = ObjectModel::Instance();
  const PluginID h = kHostPluginID;
  om.Register<PanelMgrImpl>(kPanelMgrImpl, h);
  om.Register<CDialogObserver>(kCDialogObserverImpl, h);
  om.Register<LayoutUIUtilsImpl>(kLayoutUIUtilsImpl, h);
  om.Register<DialogImpl>(kDialogImpl, h);
  om.Register<DialogMgrImpl>(kDialogMgrImpl, h);
  om.AddInToClass(kSessionBoss, IID_IPANELMGR, kPanelMgrImpl, h);
  om.AddInToClass(kSessionBoss, IID_IDIALOGMGR, kDialogMgrImpl, h);
  om.AddInToClass(kUtilsBoss, IID_ILAYOUTUIUTILS, kLayoutUIUtilsImpl, h);
}

}  // namespace host::ui

// ---- the active-selection observer

void ActiveSelectionObserver::AutoAttach() {
  InterfacePtr<ISubject> session(GetExecutionContextSession(), IID_ISUBJECT);
  // Asking IsAttached first makes repeated calls harmless. AutoDetach must use the same protocol
  // and attach ID to find this attachment.
  if (session && !session->IsAttached(this, IID_ISELECTIONMANAGER, GetAttachIID()))
    session->AttachObserver(this, IID_ISELECTIONMANAGER, GetAttachIID());
}

void ActiveSelectionObserver::AutoDetach() {
  InterfacePtr<ISubject> session(GetExecutionContextSession(), IID_ISUBJECT);
  if (session && session->IsAttached(this, IID_ISELECTIONMANAGER, GetAttachIID()))
    session->DetachObserver(this, IID_ISELECTIONMANAGER, GetAttachIID());
}

void ActiveSelectionObserver::Update(ClassID change, ISubject* subject, PMIID protocol, void* changedBy) {
  if (protocol != IID_ISELECTIONMANAGER) return;
  // A changed selection is passed on with a null argument, while other messages of this protocol
  // keep all their details.
  if (change == kSelectionChangedMessage) HandleSelectionChanged(nullptr);
  else HandleSelectionUpdate(change, subject, protocol, changedBy);
}
