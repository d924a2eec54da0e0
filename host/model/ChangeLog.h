#pragma once
// What commands change, kept so that a failing command can be rolled back
// and a finished one undone. Each command or sequence being processed opens a
// frame; a frame keeps the earlier state of every object changed inside it.
// A finished frame passes its states to the frame around it; the outermost
// becomes one undo step of each database it changed.
#include <map>
#include <utility>
#include <vector>

#include "host/model/IDataBase.h"
#include "host/model/SnapshotBytes.h"
#include "host/base/PMString.h"
#include "host/objects/Persistent.h"

namespace host {

class DataBase;

// The state of one object at one moment.
struct ObjectState {
  bool exists = false;
  ClassID cls;
  std::map<ImplementationID, SnapshotBytes> impls;  // persistent state by implementation
  bool complete = false;                                  // impls holds every implementation
};

using ChangeSet = std::map<std::pair<DataBase*, UID>, ObjectState>;

class HOST_API ChangeLog {
 public:
  static ChangeLog& Instance();

  // A frame kept for undo (commands, sequences), or one whose changes are
  // kept but never undone (reading stored state).
  enum FrameKind { kUndoable, kNotUndoable };
  void Open(FrameKind kind = kUndoable);
  // Ends the innermost frame and keeps its changes: merged into the frame
  // around it, or returned when it was the outermost undoable frame.
  ChangeSet Commit();
  // Ends the innermost frame and restores everything it changed.
  void RollBack();
  int32 Depth() const { return int32(frames_.size()); }
  // Whether a change now becomes part of an undo step; false outside every
  // frame and inside a frame that is never undone.
  bool Records() const {
    if (frames_.empty() || suspended_) return false;
    for (const Frame& f : frames_)
      if (f.kind == kNotUndoable) return false;
    return true;
  }
  // Restoring (undo, redo, rollback) is under way.
  bool IsSuspended() const { return suspended_ > 0; }

  // Called by databases before a change.
  void WillChange(DataBase* db, UID uid, ImplementationID impl, Persistent* p);
  void WillCreate(DataBase* db, UID uid);
  void WillDelete(DataBase* db, UID uid);
  // A database goes away: forget what was kept of it.
  void Forget(DataBase* db);

  // Changes made while suspended (restoring, undoing) are not recorded.
  class HOST_API Suspend {
   public:
    Suspend() { ++Instance().suspended_; }
    ~Suspend() { --Instance().suspended_; }
  };

  static void Restore(const ChangeSet& set);

 private:
  struct Frame {
    FrameKind kind;
    ChangeSet before;
  };
  Frame* Top() { return frames_.empty() || suspended_ ? nullptr : &frames_.back(); }
  static void Merge(ChangeSet& into, ChangeSet&& from);
  std::vector<Frame> frames_;
  int32 suspended_ = 0;
};

}  // namespace host
