#pragma once
// Menu actions. A plug-in names each of its actions by ActionID and the class
// of the action component that performs it; the action manager makes the
// component when an action is chosen or its menu state is asked for.
#include <vector>

#include "host/ui/UIIDs.h"
#include "host/base/PMString.h"
#include "host/model/ModelIDs.h"
#include "host/objects/CPMUnknown.h"

class IDocument;
class ISelectionManager;

// Where an action is chosen: the front document and its selection.
class IActiveContext : public IPMUnknown {
 public:
  DECLARE_IID(IID_IACTIVECONTEXT);
  // Not referenced; nullptr without a document.
  virtual ISelectionManager* GetContextSelection() const = 0;
  virtual IDocument* GetContextDocument() const = 0;
};

// The actions whose menu states are asked for, each with its state.
class HOST_API IActionStateList {
 public:
  enum State : int16 { kDisabled_Unselected = 0, kEnabledAction = 1 };
  void AddAction(ActionID id, int16 state = kEnabledAction) { entries_.push_back({id, state}); }
  int32 Length() const { return int32(entries_.size()); }
  ActionID GetNthAction(int32 n) const { return entries_.at(size_t(n)).id; }
  int16 GetNthActionState(int32 n) const { return entries_.at(size_t(n)).state; }
  void SetNthActionState(int32 n, int16 state) { entries_.at(size_t(n)).state = state; }

 private:
  struct Entry {
    ActionID id;
    int16 state;
  };
  std::vector<Entry> entries_;
};

class IActionComponent : public IPMUnknown {
 public:
  DECLARE_IID(IID_IACTIONCOMPONENT);
  // widget: the menu or button that chose it (may be null).
  virtual void DoAction(IActiveContext* ac, ActionID id, IPMUnknown* widget) = 0;
  virtual void UpdateActionStates(IActiveContext* ac, IActionStateList* list, IPMUnknown* widget) = 0;
};

// Does nothing and leaves every state as the host set it (enabled).
class HOST_API CActionComponent : public CPMUnknown<IActionComponent> {
 public:
  using CPMUnknown<IActionComponent>::CPMUnknown;
  void DoAction(IActiveContext*, ActionID, IPMUnknown*) override {}
  void UpdateActionStates(IActiveContext*, IActionStateList*, IPMUnknown*) override {}
};

// On the session.
class IActionManager : public IPMUnknown {
 public:
  DECLARE_IID(IID_IACTIONMANAGER);
  // Performs the action when it is known and enabled; false otherwise.
  virtual bool16 PerformAction(IActiveContext* ac, ActionID id) = 0;
  // Asks each action's component for its state (known actions start enabled, others disabled).
  virtual void UpdateActionStates(IActiveContext* ac, IActionStateList* list) = 0;
  virtual bool16 IsKnownAction(ActionID id) const = 0;
};

namespace host::ui {
// Declares an action of a plug-in: its component class and its menu text.
HOST_API void RegisterAction(PluginID plugin, ActionID id, ClassID component, const PMString& menuText);
}  // namespace host::ui
