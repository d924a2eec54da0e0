#pragma once
// A command: one change of the model, processed by CmdUtils::ProcessCommand,
// with undo. Its items and data sit on its boss.
#include "host/commands/CommandIDs.h"
#include "host/model/UIDRef.h"
#include "host/base/PMString.h"
#include "host/objects/CPMUnknown.h"

class ICommand : public IPMUnknown {
 public:
  DECLARE_IID(IID_ICOMMAND);
  // Both kinds are undoable; each top-level command or sequence is one step.
  enum Undoability { kRegularUndo = 0, kAutoUndo = 1 };

  virtual void SetItemList(const UIDList& items) = 0;
  virtual const UIDList* GetItemList() const = 0;
  virtual void SetName(const PMString& name) = 0;
  // The name of the undo step: the one set, else CreateName's, else "Command".
  virtual PMString GetName() = 0;
  virtual void SetUndoability(Undoability u) = 0;
  virtual Undoability GetUndoability() const = 0;
  virtual bool16 LowMemIsOK() const = 0;

  // Called by the host while it processes the command.
  virtual void Do() = 0;
  virtual void DoNotify() = 0;
  // A newly made name, or nullptr for none.
  virtual PMString* CreateName() = 0;
};

// Base of command implementations.
class HOST_API Command : public CPMUnknown<ICommand> {
 public:
  explicit Command(IPMUnknown* boss) : CPMUnknown<ICommand>(boss) {}
  void SetItemList(const UIDList& items) override { items_ = items; }
  const UIDList* GetItemList() const override { return &items_; }
  void SetName(const PMString& name) override { name_ = name; hasName_ = true; }
  PMString GetName() override;
  void SetUndoability(Undoability u) override { undoability_ = u; }
  Undoability GetUndoability() const override { return undoability_; }
  bool16 LowMemIsOK() const override { return kTrue; }
  void DoNotify() override {}
  PMString* CreateName() override { return nullptr; }

 protected:
  UIDList items_;

 private:
  PMString name_;
  bool hasName_ = false;
  Undoability undoability_ = kRegularUndo;
};
