#pragma once
// The host's database: objects by UID, each with the stored bytes of its
// persistent implementations, read into an implementation the first time it is
// made. Keeps an undo history when it is a document's.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "host/model/ChangeLog.h"
#include "host/model/FormatVersion.h"
#include "host/model/IDataBase.h"
#include "host/base/HostResult.h"
#include "host/objects/Boss.h"

namespace host {

// The number of steps an undo history keeps (the oldest go first); 0 keeps
// every step. A setting of the host for every document, 100 unless set.
HOST_API void SetUndoLimit(int32 steps);
HOST_API int32 GetUndoLimit();

// Undo and redo of one database; a step is one command or one sequence. It
// knows its clean state, the one last saved (or opened): undoing or redoing
// back to it leaves the document unmodified. A change that no step records
// (reading that upgrades old data, a command that is not undone) makes the
// clean state unreachable.
class HOST_API UndoHistory {
 public:
  bool16 CanUndo() const { return index_ > 0; }
  bool16 CanRedo() const { return index_ < steps_.size(); }
  int32 UndoCount() const { return int32(index_); }
  int32 RedoCount() const { return int32(steps_.size() - index_); }
  // Names of the next undo and redo steps (empty when none).
  PMString GetUndoName() const { return CanUndo() ? steps_[index_ - 1].name : PMString(); }
  ErrorCode Undo();
  ErrorCode Redo();
  void Push(PMString name, std::map<UID, ObjectState> before);
  void Clear() {
    steps_.clear();
    index_ = 0;
    clean_ = kNoClean;
  }
  // The state now is the saved one.
  void SetClean() { clean_ = index_; }
  bool16 IsClean() const { return clean_ == index_; }
  // The saved state can no longer be reached.
  void LoseClean() { clean_ = kNoClean; }
  // The bytes the history holds (its steps' images of objects; what steps
  // share is counted once).
  size_t MemoryBytes() const;

 private:
  friend class DataBase;
  static constexpr size_t kNoClean = size_t(-1);
  struct Step {
    PMString name;
    std::map<UID, ObjectState> before, after;
  };
  void Trim();
  DataBase* db_ = nullptr;
  std::vector<Step> steps_;
  size_t index_ = 0;
  size_t clean_ = kNoClean;
};

class HOST_API DataBase final : public IDataBase, public ObjectStore {
 public:
  enum Kind : int32 { kDocument = 1, kDefaults = 2 };
  explicit DataBase(Kind kind);
  ~DataBase() override;
  DataBase(const DataBase&) = delete;
  DataBase& operator=(const DataBase&) = delete;

  // IDataBase
  UID GetRootUID() const override { return root_; }
  UID NewUID(ClassID cls) override;
  IPMUnknown* Instantiate(UID uid, PMIID iid) override;
  bool16 IsValidUID(UID uid) const override { return uid != kInvalidUID && Lookup(uid) != nullptr; }
  ClassID GetClass(UID uid) const override;
  ErrorCode DeleteUID(UID uid) override;
  const IDFile* GetSysFile() const override { return file_.empty() ? nullptr : &file_; }
  bool16 IsModified() const override { return modified_; }
  // The state now counts as saved: unmodified, and undo's way back to it kept.
  void MarkClean() {
    modified_ = false;
    history_.SetClean();
  }
  bool16 KeepsUndoHistory() const override { return kind_ == kDocument; }

  // ObjectStore
  void ReadPersistent(Boss* boss, ImplementationID impl, Persistent* p) override;
  void PreDirty(Boss* boss, ImplementationID impl, Persistent* p) override;
  void Unreferenced(Boss* boss) override;

  void SetRootUID(UID uid) { root_ = uid; }
  UndoHistory& History() { return history_; }

  // Writes the database to a file (through a temporary file, so a failed
  // save leaves the old file).
  HostResult Save(const IDFile& file);
  // Reads a file; nullptr with a message when it is not a whole, sound
  // database of the expected kind. Records of older formats are converted.
  static std::unique_ptr<DataBase> Open(const IDFile& file, Kind kind, PMString* error);
  // Releases every object; the database is unusable afterwards. Returns true
  // when no object is still referenced (then it may be deleted).
  bool Close();

  // Snapshots for rollback and undo.
  ObjectState Capture(UID uid) const;
  void Restore(UID uid, const ObjectState& state);
  static std::vector<uchar> Serialize(Persistent* p, ImplementationID impl);
  // The image for undo: the bytes Serialize gives, made by the record itself
  // when it keeps them in chunks (a long list changed at one place).
  static SnapshotBytes Snapshot(Persistent* p, ImplementationID impl);

  // What is stored of an object: one implementation's bytes, and the plug-ins'
  // format versions the database was read with (for tests that look at a file).
  const std::vector<uchar>* StoredBytes(UID uid, ImplementationID impl) const;
  const std::map<PluginID, FormatVersion>& StoredVersions() const { return storedVersions_; }
  // What no loaded plug-in can read: objects of unknown classes and records
  // their class has no implementation for, one text naming each. They stay in
  // the database (and in the file when it is saved again).
  std::vector<std::string> UnreadableParts() const;

 private:
  struct Object {
    ClassID cls;
    Boss* boss = nullptr;
    std::map<ImplementationID, std::vector<uchar>> stored;
    std::map<ImplementationID, Persistent*> live;
    // Stored records their reader could not read: their bytes stay in
    // `stored` and are saved as they are until the object is changed.
    std::set<ImplementationID> damaged;
  };
  Object* Find(Boss* boss);
  // The object of a UID, null when there is none: one step, however many
  // objects the document holds (UIDs are handed out in order, so a table by
  // number serves; the map keeps them in order for saving). A file may number
  // its objects sparsely: those far beyond the table are found in the map.
  Object* Lookup(UID uid) const {
    if (uid < slots_.size()) return slots_[uid];
    return beyond_ ? LookupBeyond(uid) : nullptr;
  }
  Object* LookupBeyond(UID uid) const;
  Object& Insert(UID uid);
  void Erase(UID uid);
  void Remove(UID uid);
  // False when the reader did not read the bytes to their end and no further.
  bool ReadInto(UID uid, ImplementationID impl, Persistent* p, const std::vector<uchar>& bytes);
  bool Convert(PMString* error);

  friend class UndoHistory;
  // A change is coming: the document is modified, and the saved state is out
  // of undo's reach unless an undo step records the change.
  void WillModify();

  Kind kind_;
  std::map<UID, Object> objects_;
  std::vector<Object*> slots_;  // by UID, into objects_
  bool beyond_ = false;         // some object is in objects_ only
  std::set<Boss*> zombies_;  // deleted objects still referenced
  std::set<std::pair<UID, ImplementationID>> reading_;
  std::map<PluginID, FormatVersion> storedVersions_;
  UID root_ = kInvalidUID;
  UID next_ = 1;
  IDFile file_;
  bool modified_ = false;
  bool closed_ = false;
  UndoHistory history_;
};

// The undo history of a document's database; nullptr for others.
HOST_API UndoHistory* GetUndoHistory(IDataBase* db);

}  // namespace host
