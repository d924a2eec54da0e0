#pragma once
// Processing commands and command sequences.
//
// Run at top level, a command or a sequence is one undo step of each document
// it changed (the application defaults keep no history). Inside a sequence or
// inside another command's Do, a command belongs to that outer step. A command
// whose Do leaves a non-zero global error code is rolled back with the
// commands nested in it; a sequence that ends with a non-zero global error
// code is rolled back whole and records no step.
#include "host/commands/ICommand.h"
#include "host/base/PMString.h"

class HOST_API ICommandSequence {
 public:
  virtual ~ICommandSequence() = default;
  virtual void SetName(const PMString& name) = 0;
  virtual PMString GetName() const = 0;
  virtual void SetUndoability(ICommand::Undoability u) = 0;
};

namespace CmdUtils {
// A new command of a class, referenced; nullptr when the class has no command.
HOST_API ICommand* CreateCommand(ClassID cls);
// Runs the command and returns the global error code it leaves. While an
// error code is pending the command does not run and that code is returned.
HOST_API ErrorCode ProcessCommand(ICommand* cmd);
// Opens a sequence; nullptr when none can be opened.
HOST_API ICommandSequence* BeginCommandSequence();
// Ends a sequence (and any opened inside it and left open); the global
// error code decides whether it is kept. Returns that code.
HOST_API ErrorCode EndCommandSequence(ICommandSequence* seq);
// Ends a sequence, rolling back everything done inside it.
HOST_API void AbortCommandSequence(ICommandSequence* seq);

// A sequence open for the lifetime of the object.
class HOST_API SequenceContext {
 public:
  explicit SequenceContext(const PMString* name = nullptr);
  ~SequenceContext();
  SequenceContext(const SequenceContext&) = delete;
  SequenceContext& operator=(const SequenceContext&) = delete;

 private:
  ICommandSequence* seq_;
};
}  // namespace CmdUtils

namespace host {
// Commands and sequences being processed (0 at top level).
HOST_API int32 CommandDepth();
}  // namespace host
