// The active selection: page items of the active document, or text of one of its stories.
#include <algorithm>

#include "host/model/IDataBase.h"
#include "host/model/IPageItem.h"
#include "host/model/ISubject.h"
#include "host/commands/CmdUtils.h"
#include "host/objects/CPMUnknown.h"
#include "host/model/ISelection.h"
#include "host/model/ModelImpls.h"
#include "host/objects/Application.h"
#include "host/objects/Boss.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/ObjectModel.h"

namespace host {
namespace {

struct SelectionState {
  IDataBase* doc = nullptr;
  std::vector<UID> items;
  UID story = kInvalidUID;  // text selection when valid
  int32 start = 0, length = 0;
  IPMUnknown* asb = nullptr;
  IPMUnknown* layoutCSB = nullptr;
  IPMUnknown* textCSB = nullptr;
};
SelectionState& State() {
  static SelectionState s;
  return s;
}

IPMUnknown* SessionBoss(ClassID cls, IPMUnknown*& slot) {
  if (!slot) {
    Boss* b = ObjectModel::Instance().MakeBoss(cls, nullptr, nullptr, 0);
    if (b) b->AddRef();
    slot = b;
  }
  return slot;
}

// Observers of the session hear of each change of the selection; a change
// made by a command is told once the outermost command has ended, so no
// observer looks at a half-done change.
bool gSelectionPending = false;

void NotifySession(ClassID message, PMIID protocol) {
  InterfacePtr<ISubject> subject(GetExecutionContextSession(), IID_ISUBJECT);
  if (subject) subject->ModelChange(message, protocol, nullptr);
}

void SelectionChanged() {
  if (CommandDepth() > 0) {
    gSelectionPending = true;
    return;
  }
  gSelectionPending = false;
  NotifySession(kSelectionChangedMessage, IID_ISELECTIONMANAGER);
}

bool HasText() { return State().doc && State().story != kInvalidUID && State().doc->IsValidUID(State().story); }

class SelectionManagerImpl : public CPMUnknown<ISelectionManager> {
 public:
  using CPMUnknown::CPMUnknown;
  IDataBase* GetDataBase() const override { return State().doc; }
  bool16 SelectionExists() const override { return HasText() || !GetSelectedItems().IsEmpty(); }
  void DeselectAll() override { host::DeselectAll(); }
};

class SelectionIntegratorImpl : public CPMUnknown<ISelectionIntegrator> {
 public:
  using CPMUnknown::CPMUnknown;
  std::vector<IPMUnknown*> GetConcreteSelections() const override {
    if (!State().doc) return {};
    if (HasText()) return {SessionBoss(kTextSelectionBoss, State().textCSB)};
    return {SessionBoss(kLayoutSelectionBoss, State().layoutCSB)};
  }
};

class LayoutSelectionSuiteImpl : public CPMUnknown<ILayoutSelectionSuite> {
 public:
  using CPMUnknown::CPMUnknown;
  void Select(const UIDList& items, Selection::Action action, Selection::ScrollChoice) override {
    SelectItems(items, action);
  }
  void DeselectAll() override { host::DeselectAll(); }
};

class LayoutTargetImpl : public CPMUnknown<ILayoutTarget> {
 public:
  using CPMUnknown::CPMUnknown;
  UIDList GetUIDList(StandoffStripping, LockStripping lock) const override {
    UIDList all = GetSelectedItems();
    if (lock == kDontStripIfParentLocked) return all;
    UIDList out(all.GetDataBase());
    for (int32 i = 0; i < all.Length(); ++i) {
      InterfacePtr<IHierarchy> h(all.GetRef(i), IID_IHIERARCHY);
      InterfacePtr<IItemLockData> parentLock(all.GetDataBase(), h ? h->GetParentUID() : kInvalidUID, IID_IITEMLOCKDATA);
      if (!(parentLock && parentLock->IsLocked())) out.Append(all[i]);
    }
    return out;
  }
};

class TextTargetImpl : public CPMUnknown<ITextTarget> {
 public:
  using CPMUnknown::CPMUnknown;
  ITextModel* QueryTextModel() const override {
    return HasText() ? static_cast<ITextModel*>(InstantiateInterface(State().doc, State().story, IID_ITEXTMODEL)) : nullptr;
  }
  UIDRef GetTextModelRef() const override { return HasText() ? UIDRef(State().doc, State().story) : UIDRef::gNull; }
  int32 GetStart() const override { return State().start; }
  int32 GetLength() const override { return State().length; }
};

class SelectionUtilsImpl : public CPMUnknown<ISelectionUtils> {
 public:
  using CPMUnknown::CPMUnknown;
  ISelectionManager* GetActiveSelection() const override {
    if (!State().doc) return nullptr;
    InterfacePtr<ISelectionManager> m(SessionBoss(kAbstractSelectionBoss, State().asb), IID_ISELECTIONMANAGER);
    return m.get();  // the abstract selection lives for the session
  }
  ILayoutSelectionSuite* QueryActiveLayoutSelectionSuite() const override {
    ISelectionManager* m = GetActiveSelection();
    return m ? static_cast<ILayoutSelectionSuite*>(m->QueryInterface(IID_ILAYOUTSELECTIONSUITE)) : nullptr;
  }
};

}  // namespace

void SetActiveDocument(IDataBase* db) {
  if (State().doc == db) return;
  State().items.clear();
  State().story = kInvalidUID;
  State().doc = db;
  // Told at once: a document about to close must lose its observers first.
  NotifySession(kActiveContextChangedMessage, IID_IACTIVECONTEXT);
  SelectionChanged();
}

void DeliverPendingSelectionChange() {
  if (gSelectionPending) SelectionChanged();
}

IDataBase* GetActiveDocument() { return State().doc; }

void SelectItems(const UIDList& items, Selection::Action action) {
  SelectionState& s = State();
  if (items.GetDataBase() && items.GetDataBase() != s.doc) SetActiveDocument(items.GetDataBase());
  s.story = kInvalidUID;
  if (action == Selection::kReplace) s.items.clear();
  for (UID u : items.UIDs()) {
    auto it = std::find(s.items.begin(), s.items.end(), u);
    if (action == Selection::kRemoveFrom) {
      if (it != s.items.end()) s.items.erase(it);
    } else if (it == s.items.end()) {
      s.items.push_back(u);
    }
  }
  SelectionChanged();
}

void SelectText(const UIDRef& story, int32 start, int32 length) {
  if (story.GetDataBase() != State().doc) SetActiveDocument(story.GetDataBase());
  State().items.clear();
  State().story = story.GetUID();
  State().start = start;
  State().length = length;
  SelectionChanged();
}

void DeselectAll() {
  State().items.clear();
  State().story = kInvalidUID;
  State().start = State().length = 0;
  SelectionChanged();
}

UIDList GetSelectedItems() {
  SelectionState& s = State();
  UIDList out(s.doc);
  if (!s.doc) return out;
  // Items deleted since they were selected drop out.
  for (UID u : s.items)
    if (s.doc->IsValidUID(u)) out.Append(u);
  return out;
}

// Before plug-ins unload: the selection bosses carry their suites.
void ReleaseSelection() {
  SelectionState& s = State();
  for (IPMUnknown** b : {&s.asb, &s.layoutCSB, &s.textCSB}) {
    if (*b) (*b)->Release();
    *b = nullptr;
  }
  s.doc = nullptr;
  s.items.clear();
  s.story = kInvalidUID;
  gSelectionPending = false;
}

void DeclareSelectionClasses() {
  auto& om = ObjectModel::Instance();
  const PluginID h = kHostPluginID;
  om.Register<SelectionManagerImpl>(kSelectionManagerImpl, h);
  om.Register<SelectionIntegratorImpl>(kSelectionIntegratorImpl, h);
  om.Register<LayoutSelectionSuiteImpl>(kLayoutSelectionSuiteImpl, h);
  om.Register<LayoutTargetImpl>(kLayoutTargetImpl, h);
  om.Register<TextTargetImpl>(kTextTargetImpl, h);
  om.Register<SelectionUtilsImpl>(kSelectionUtilsImpl, h);
  om.DeclareClass(kAbstractSelectionBoss, kInvalidClass, h,
                  {{IID_ISELECTIONMANAGER, kSelectionManagerImpl},
                   {IID_ISELECTIONINTEGRATOR, kSelectionIntegratorImpl},
                   {IID_ILAYOUTSELECTIONSUITE, kLayoutSelectionSuiteImpl}});
  om.DeclareClass(kLayoutSelectionBoss, kInvalidClass, h, {{IID_ILAYOUTTARGET, kLayoutTargetImpl}});
  om.DeclareClass(kTextSelectionBoss, kInvalidClass, h, {{IID_ITEXTTARGET, kTextTargetImpl}});
  om.AddInToClass(kUtilsBoss, IID_ISELECTIONUTILS, kSelectionUtilsImpl, h);
  // The session tells of selection and front-document changes.
  om.AddInToClass(kSessionBoss, IID_ISUBJECT, kSubjectImpl, h);
}

}  // namespace host
