// The action manager and the active context: actions by ID, performed by a
// component made for the call (components keep no state between calls).
#include <map>

#include "host/ui/IActionComponent.h"
#include "host/ui/WidgetImpls.h"
#include "host/model/IDataBase.h"
#include "host/model/IDocument.h"
#include "host/model/ISelection.h"
#include "host/model/Layout.h"
#include "host/objects/Application.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/ObjectModel.h"

namespace host::ui {
namespace {

struct ActionEntry {
  PluginID plugin;
  ClassID component;
  PMString menuText;
};

std::map<ActionID, ActionEntry>& Actions() {
  static std::map<ActionID, ActionEntry> actions;
  return actions;
}

// The component of a known action, referenced; nullptr when its plug-in is gone.
IActionComponent* QueryComponent(ActionID id) {
  auto it = Actions().find(id);
  if (it == Actions().end()) return nullptr;
  return static_cast<IActionComponent*>(ObjectModel::Instance().CreateObject(it->second.component, IID_IACTIONCOMPONENT));
}

class ActiveContextImpl : public CPMUnknown<IActiveContext> {
 public:
  using CPMUnknown::CPMUnknown;
  ISelectionManager* GetContextSelection() const override {
    Utils<ISelectionUtils> selection;
    return selection ? selection->GetActiveSelection() : nullptr;
  }
  IDocument* GetContextDocument() const override {
    // The document object lives as long as its database is open.
    InterfacePtr<IDocument> doc(QueryDocumentOf(GetActiveDocument()));
    return doc.get();
  }
};

class ActionManagerImpl : public CPMUnknown<IActionManager> {
 public:
  using CPMUnknown::CPMUnknown;
  bool16 PerformAction(IActiveContext* ac, ActionID id) override {
    InterfacePtr<IActionComponent> component(QueryComponent(id));
    if (!component) return kFalse;
    IActionStateList one;
    one.AddAction(id);
    component->UpdateActionStates(ac, &one, nullptr);
    if (one.GetNthActionState(0) != IActionStateList::kEnabledAction) return kFalse;
    component->DoAction(ac, id, nullptr);
    return kTrue;
  }
  void UpdateActionStates(IActiveContext* ac, IActionStateList* list) override {
    if (!list) return;
    for (int32 i = 0; i < list->Length(); ++i) {
      InterfacePtr<IActionComponent> component(QueryComponent(list->GetNthAction(i)));
      if (!component) {
        list->SetNthActionState(i, IActionStateList::kDisabled_Unselected);
        continue;
      }
      IActionStateList one;
      one.AddAction(list->GetNthAction(i));
      component->UpdateActionStates(ac, &one, nullptr);
      list->SetNthActionState(i, one.GetNthActionState(0));
    }
  }
  bool16 IsKnownAction(ActionID id) const override { return Actions().count(id) != 0; }
};

}  // namespace

void RegisterAction(PluginID plugin, ActionID id, ClassID component, const PMString& menuText) {
  Actions()[id] = ActionEntry{plugin, component, menuText};
}

void DeclareActionImpls() {
  auto& om = ObjectModel::Instance();
  const PluginID h = kHostPluginID;
  om.Register<ActionManagerImpl>(kActionManagerImpl, h);
  om.Register<ActiveContextImpl>(kActiveContextImpl, h);
  om.AddInToClass(kSessionBoss, IID_IACTIONMANAGER, kActionManagerImpl, h);
  om.AddInToClass(kSessionBoss, IID_IACTIVECONTEXT, kActiveContextImpl, h);
}

}  // namespace host::ui
