/*
 * Keeps objects by UID, makes their bosses on demand, and saves, opens, restores and converts
 * their records. A record is raw bytes in stored until its implementation reads it; from then on
 * the implementation registered in live holds the state, unless reading failed, when the bytes
 * stay in stored and the record is listed in damaged. Edits and deletions are announced to the
 * ChangeLog before they happen, and UndoHistory puts states back through Capture and Restore. Save
 * merges live and stored records into one checksummed file; Open checks such a file, fills stored
 * and converts old formats before it hands the database out.
 */
#include "host/model/DataBase.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <fstream>

#include "host/model/IConversionProvider.h"
#include "host/model/ModelImpls.h"
#include "host/base/Alerts.h"
#include "host/base/CleanUp.h"
#include "host/base/FileNames.h"
#include "host/objects/Application.h"
#include "host/objects/ObjectModel.h"

const UIDRef UIDRef::gNull;

bool UIDRef::ExistsInDB() const { return db_ && db_->IsValidUID(uid_); }

// BossOf gives a reference that is released here, also in GetUID below. The database pointer
// returned carries no reference of its own.
IDataBase* GetDataBase(const IPMUnknown* iface) {
  host::Boss* b = host::BossOf(iface);
  if (!b) return nullptr;
  IDataBase* db = b->GetDataBase();
  b->Release();
  return db;
}

UID GetUID(const IPMUnknown* iface) {
  host::Boss* b = host::BossOf(iface);
  if (!b) return kInvalidUID;
  UID uid = b->GetUID();
  b->Release();
  return uid;
}

UIDRef GetUIDRef(const IPMUnknown* iface) { return UIDRef(GetDataBase(iface), GetUID(iface)); }

// The object has to exist before its interface can be asked for. When its class does not offer
// iid, the new UID is deleted again, so a null result leaves no object behind.
IPMUnknown* CreateObject(IDataBase* db, ClassID cls, PMIID iid) {
  if (!db) return nullptr;
  UID uid = db->NewUID(cls);
  if (uid == kInvalidUID) return nullptr;
  IPMUnknown* p = db->Instantiate(uid, iid);
  if (!p) db->DeleteUID(uid);
  return p;
}

namespace host {

IPMUnknown* InstantiateInterface(IDataBase* db, uint32 uid, PMIID iid) {
  return db ? db->Instantiate(uid, iid) : nullptr;
}
IPMUnknown* InstantiateInterface(const UIDRef& ref, PMIID iid) {
  return InstantiateInterface(ref.GetDataBase(), ref.GetUID(), iid);
}

namespace {

// Built on first use, so a version can be registered even while other static objects are still
// being constructed.
std::map<PluginID, FormatVersion>& FormatVersions() {
  static std::map<PluginID, FormatVersion> m;
  return m;
}

constexpr char kMagic[8] = {'T', 'S', 'L', 'Y', 'D', 'B', '0', '1'};

// Counts and lengths in the file are 32-bit signed numbers: a file past what
// they can count is none this format wrote.
constexpr uint64_t kMaxFileBytes = INT32_MAX;

uint32 Checksum(const uchar* p, size_t n) {
  uint32 h = 2166136261u;  // FNV-1a
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 16777619u;
  return h;
}

}  // namespace

void SetFormatVersion(PluginID plugin, FormatVersion v) { FormatVersions()[plugin] = v; }

// A version set explicitly wins over what a loaded plug-in reports; the host itself and plug-ins
// that are not loaded fall back to 1.0.
FormatVersion GetFormatVersion(PluginID plugin) {
  auto it = FormatVersions().find(plugin);
  if (it != FormatVersions().end()) return it->second;
  if (plugin == kHostPluginID) return {1, 0};
  if (const LoadedPlugIn* p = Application::Instance().FindPlugIn(plugin))
    return {p->plugin->GetMajorVersion(), p->plugin->GetMinorVersion()};
  return {1, 0};
}

// ---- undo history

namespace {
int32 gUndoLimit = 100;
}  // namespace

void SetUndoLimit(int32 steps) { gUndoLimit = steps < 0 ? 0 : steps; }
int32 GetUndoLimit() { return gUndoLimit; }

// index_ counts the steps that are done; steps from there on can be redone and are dropped by a
// new one. With 5 steps, index_ 3 and clean_ 5, a push loses the clean mark, cuts the list to 3
// and ends with 4 steps and index_ 4.
void UndoHistory::Push(PMString name, std::map<UID, ObjectState> before) {
  if (before.empty()) return;
  if (clean_ != kNoClean && clean_ > index_) clean_ = kNoClean;  // it was among the redo steps
  steps_.resize(index_);
  steps_.push_back(Step{std::move(name), std::move(before), {}});
  index_ = steps_.size();
  Trim();
}

void UndoHistory::Trim() {
  const size_t limit = size_t(GetUndoLimit());
  // A limit of 0 trims nothing. With a limit of 100 and 101 steps, one is dropped and index_ goes
  // from 101 to 100; a clean_ of 0 is lost, because the saved state then lies before the oldest
  // step left.
  if (limit == 0 || steps_.size() <= limit) return;
  const size_t drop = steps_.size() - limit;
  steps_.erase(steps_.begin(), steps_.begin() + std::ptrdiff_t(drop));
  index_ = index_ > drop ? index_ - drop : 0;
  if (clean_ != kNoClean) clean_ = clean_ >= drop ? clean_ - drop : kNoClean;
}

size_t UndoHistory::MemoryBytes() const {
  std::set<const void*> seen;
  size_t bytes = steps_.capacity() * sizeof(Step);
  for (const Step& s : steps_)
    for (const auto* states : {&s.before, &s.after})
      for (const auto& [uid, st] : *states) {
        bytes += sizeof(uid) + sizeof(st) + 32;  // a map node
        for (const auto& [impl, data] : st.impls) bytes += sizeof(impl) + 32 + data.MemoryBytes(&seen);
      }
  return bytes;
}

// Refused while a frame is open: what is restored under Suspend is not recorded, so that frame
// could not roll it back.
ErrorCode UndoHistory::Undo() {
  if (!CanUndo() || ChangeLog::Instance().Depth() > 0) return kFailure;
  Step& s = steps_[--index_];
  {
    ChangeLog::Suspend suspend;
    s.after.clear();
    // The states for Redo are taken only now, and for every object of the step before the first is
    // restored, since restoring one record may run commands that touch another object.
    for (auto& [uid, st] : s.before) s.after[uid] = db_->Capture(uid);
    for (auto& [uid, st] : s.before) db_->Restore(uid, st);
  }
  // Restore has set modified_; stepping back to the saved position clears it again.
  db_->modified_ = !IsClean();
  return kSuccess;
}

ErrorCode UndoHistory::Redo() {
  if (!CanRedo() || ChangeLog::Instance().Depth() > 0) return kFailure;
  // A step at or past index_ has been undone before, so Undo has filled its after states.
  Step& s = steps_[index_++];
  {
    ChangeLog::Suspend suspend;
    for (auto& [uid, st] : s.after) db_->Restore(uid, st);
  }
  db_->modified_ = !IsClean();
  return kSuccess;
}

// ---- database

DataBase::DataBase(Kind kind) : kind_(kind) { history_.db_ = this; }

DataBase::~DataBase() {
  Close();
  ChangeLog::Instance().Forget(this);
}

// A change that no undo step will hold cannot be undone, so no position in the history matches the
// saved file any more and the clean mark goes. While restoring, the mark stays, because Undo and
// Redo work out modified_ from it afterwards.
void DataBase::WillModify() {
  modified_ = true;
  const ChangeLog& log = ChangeLog::Instance();
  if (!log.IsSuspended() && !log.Records()) history_.LoseClean();
}

// Numbers only go up and that of a deleted object is not handed out again, which lets undo bring
// the object back under its old UID. WillCreate notes that the object did not exist, so rolling
// back removes it.
UID DataBase::NewUID(ClassID cls) {
  if (closed_ || !ObjectModel::Instance().HasClass(cls)) return kInvalidUID;
  UID uid = next_++;
  Insert(uid).cls = cls;
  ChangeLog::Instance().WillCreate(this, uid);
  WillModify();
  return uid;
}

ClassID DataBase::GetClass(UID uid) const {
  const Object* o = Lookup(uid);
  return o ? o->cls : kInvalidClass;
}

// The boss is made at the first request and stays with its object after its last reference goes,
// so later requests reach the same live state.
IPMUnknown* DataBase::Instantiate(UID uid, PMIID iid) {
  Object* o = Lookup(uid);
  if (closed_ || !o) return nullptr;
  if (!o->boss) o->boss = ObjectModel::Instance().MakeBoss(o->cls, this, this, uid);
  return o->boss ? o->boss->QueryInterface(iid) : nullptr;
}

// A deleted object's boss can outlive it while someone holds a reference, and undo may have put a
// new object under the same UID. Comparing the bosses keeps the old one from touching the new
// object's records.
DataBase::Object* DataBase::Find(Boss* boss) {
  Object* o = Lookup(boss->GetUID());
  return o && o->boss == boss ? o : nullptr;
}

DataBase::Object* DataBase::LookupBeyond(UID uid) const {
  auto it = objects_.find(uid);
  return it == objects_.end() ? nullptr : const_cast<Object*>(&it->second);
}

// slots_ points straight at the entries of objects_. That works because a std::map never moves its
// nodes; Erase must clear the slot along with the entry.
DataBase::Object& DataBase::Insert(UID uid) {
  Object& o = objects_[uid];
  if (uid >= slots_.size()) {
    // The table grows as UIDs are handed out, one after another, and with the
    // number of objects, never to a number a file made up.
    size_t const old = slots_.size();
    // The new object is already counted here. As the only object and with an empty table, UID 5000
    // is past 2 * 1 + 4096 = 4098 and stays in the map alone, while UID 4000 grows the table to
    // 4001 slots. A UID equal to the table's size is always let in.
    if (size_t(uid) != old && size_t(uid) >= 2 * objects_.size() + 4096) {
      beyond_ = true;
      return o;
    }
    slots_.resize(size_t(uid) + 1, nullptr);
    // Objects kept in the map only until now come into the table.
    if (beyond_)
      for (auto it = objects_.lower_bound(UID(old)); it != objects_.end() && it->first <= uid; ++it)
        slots_[it->first] = &it->second;
  }
  slots_[uid] = &o;
  return o;
}

void DataBase::Erase(UID uid) {
  objects_.erase(uid);
  if (uid < slots_.size()) slots_[uid] = nullptr;
}

bool DataBase::ReadInto(UID uid, ImplementationID impl, Persistent* p, const std::vector<uchar>& bytes) {
  // Reading may run commands (a reader that upgrades old data regenerates
  // artwork); what it changes is kept but is no step the user can undo.
  reading_.insert({uid, impl});
  // The mark in reading_ tells PreDirty that changes to this very record come from its reader and
  // not from the user. The frame is committed even when reading fails; its kind keeps the changes
  // out of every undo step.
  ChangeLog::Instance().Open(ChangeLog::kNotUndoable);
  MemoryStream in(bytes);
  p->ReadWrite(&in, impl);
  ChangeLog::Instance().Commit();
  reading_.erase({uid, impl});
  // Bytes left over count as failure too: the reader then understood another layout than the one
  // that was written.
  return !in.IsBad() && in.Remaining() == 0;
}

void DataBase::ReadPersistent(Boss* boss, ImplementationID impl, Persistent* p) {
  Object* o = Find(boss);
  if (!o) return;
  o->live[impl] = p;
  auto s = o->stored.find(impl);
  if (s == o->stored.end() || s->second.empty()) return;
  // The bytes are moved out of the map before the reader runs, and kept here so that they can be
  // put back unchanged if it fails. Without a stored record the implementation simply keeps its
  // initial state.
  std::vector<uchar> bytes = std::move(s->second);
  o->stored.erase(s);
  // Read: the implementation holds its state itself (long texts in it are
  // shared with other records), a stored copy would be a second one.
  if (ReadInto(boss->GetUID(), impl, p, bytes)) return;
  // Kept byte for byte and said so: a damaged record is never silently
  // replaced by what its reader made of it.
  o = Find(boss);
  // The reader may have run commands that removed the object, so the pointer from before the call
  // is not used again.
  if (!o) return;
  o->stored[impl] = std::move(bytes);
  o->damaged.insert(impl);
  char text[200];
  std::snprintf(text, sizeof text,
                "Object %u (class 0x%X): its record 0x%X is damaged and could not be read. It is kept as it is and "
                "saved unchanged.",
                unsigned(boss->GetUID()), unsigned(o->cls.Get()), unsigned(impl.Get()));
  AlertSink::Instance().Show({AlertRecord::kWarning, text});
}

// Must be called before the implementation changes its data: WillChange takes its snapshot from p
// at that moment, and a later call would record the new state as the old one.
void DataBase::PreDirty(Boss* boss, ImplementationID impl, Persistent* p) {
  Object* o = Find(boss);
  if (!o) return;
  WillModify();
  o->live[impl] = p;
  if (reading_.count({boss->GetUID(), impl})) return;
  // Changed by the user: from now on the object holds what is saved.
  if (o->damaged.erase(impl)) o->stored.erase(impl);
  ChangeLog::Instance().WillChange(this, boss->GetUID(), impl, p);
}

void DataBase::Unreferenced(Boss* boss) {
  if (zombies_.erase(boss)) {
    delete boss;
    // Once Close has returned false, the database belongs to the bosses still held, and the last
    // of them to go deletes it. Nothing may touch a member after this line.
    if (closed_ && zombies_.empty() && objects_.empty()) delete this;
  }
  // Live objects stay cached while the database is open.
}

void DataBase::Remove(UID uid) {
  const Object* o = Lookup(uid);
  if (!o) return;
  // Read before Erase, which destroys the object that o points to.
  Boss* b = o->boss;
  Erase(uid);
  if (!b) return;
  if (b->RefCount() > 0) zombies_.insert(b);  // someone still holds it; it goes with the last reference
  else delete b;
}

ErrorCode DataBase::DeleteUID(UID uid) {
  if (closed_ || !IsValidUID(uid)) return kFailure;
  // Comes before Remove because it captures the whole object, which is gone afterwards.
  ChangeLog::Instance().WillDelete(this, uid);
  Remove(uid);
  WillModify();
  return kSuccess;
}

std::vector<uchar> DataBase::Serialize(Persistent* p, ImplementationID impl) {
  MemoryStream out;
  p->ReadWrite(&out, impl);
  std::vector<uchar> bytes = out.TakeBytes();
  bytes.shrink_to_fit();  // kept for undo: only what the record holds
  return bytes;
}

// The bytes must be such as ReadWrite can read back, whichever way they are made, because Restore
// feeds them to ReadInto.
SnapshotBytes DataBase::Snapshot(Persistent* p, ImplementationID impl) {
  if (const auto* source = dynamic_cast<const SnapshotSource*>(p)) return source->Snapshot(impl);
  // Cut into shared chunks at once: the written bytes are not kept.
  MemoryStream out;
  p->ReadWrite(&out, impl);
  return SnapshotBytes(out.Bytes());
}

// Takes each record from one place: from the live implementation, or from the stored bytes when it
// was not read yet or is damaged. A damaged record thus passes through undo byte for byte. For a
// missing object exists stays false, which makes Restore remove it.
ObjectState DataBase::Capture(UID uid) const {
  ObjectState st;
  const Object* found = Lookup(uid);
  if (!found) return st;
  const Object& o = *found;
  st.exists = true;
  st.complete = true;
  st.cls = o.cls;
  for (auto& [impl, bytes] : o.stored)
    if (!o.live.count(impl) || o.damaged.count(impl)) st.impls.emplace(impl, bytes);
  for (auto& [impl, p] : o.live)
    if (!o.damaged.count(impl)) st.impls.emplace(impl, Snapshot(p, impl));
  return st;
}

void DataBase::Restore(UID uid, const ObjectState& st) {
  modified_ = true;
  if (!st.exists) {
    Remove(uid);
    return;
  }
  Object* found = Lookup(uid);
  if (!found) {
    // A deleted object comes back as stored bytes only; its boss is made when someone asks for it.
    // next_ is raised past the UID so that NewUID cannot give it out a second time.
    Object& o = Insert(uid);
    o.cls = st.cls;
    for (auto& [impl, bytes] : st.impls) o.stored[impl] = bytes.Bytes();
    if (uid >= next_) next_ = uid + 1;
    return;
  }
  Object& o = *found;
  // Touches only the records that st holds. An incomplete state lists just those that changed, and
  // the others are already as they should be.
  for (auto& [impl, bytes] : st.impls) {
    auto l = o.live.find(impl);
    if (l == o.live.end()) {
      o.stored[impl] = bytes.Bytes();
      continue;
    }
    // A live implementation holds its state itself; a stored copy would only be a second one.
    o.stored.erase(impl);
    o.damaged.erase(impl);
    // When the implementation cannot read the state, the bytes are kept as damaged, so that Save
    // writes them and not what was half read.
    if (ReadInto(uid, impl, l->second, bytes.Bytes())) continue;
    o.stored[impl] = bytes.Bytes();
    o.damaged.insert(impl);
  }
}

// Null also for a record that its implementation has read, since its bytes have left the map by
// then. The pointer holds only until the record is read, changed or restored.
const std::vector<uchar>* DataBase::StoredBytes(UID uid, ImplementationID impl) const {
  const Object* o = Lookup(uid);
  if (!o) return nullptr;
  auto s = o->stored.find(impl);
  return s == o->stored.end() ? nullptr : &s->second;
}

bool DataBase::Close() {
  if (!closed_) {
    // Set before any boss is deleted, so that NewUID, Instantiate and DeleteUID already refuse
    // whatever a destructor might ask for.
    closed_ = true;
    for (auto& [uid, o] : objects_) {
      if (!o.boss) continue;
      // A boss someone still holds stays whole until its last reference goes.
      if (o.boss->RefCount() > 0) zombies_.insert(o.boss);
      else delete o.boss;
    }
    objects_.clear();
    slots_.clear();
    beyond_ = false;
    ChangeLog::Instance().Forget(this);
  }
  return zombies_.empty();
}

// ---- files

HostResult DataBase::Save(const IDFile& file) {
  auto fail = [&](const std::string& why) { return HostResult::Failure("Cannot save \"" + file.string() + "\": " + why); };
  // Each plug-in's format: current for loaded plug-ins, as read for the others.
  std::map<PluginID, FormatVersion> versions;
  for (auto& [plugin, v] : storedVersions_)
    versions[plugin] = Application::Instance().FindPlugIn(plugin) ? GetFormatVersion(plugin) : v;
  versions[kHostPluginID] = GetFormatVersion(kHostPluginID);

  // The body is built first although it comes last in the file: walking the records may add their
  // owners to versions, and that table is written ahead of them.
  MemoryStream body;
  int32 count = int32(objects_.size());
  body.XferInt32(count);
  for (auto& [uid, o] : objects_) {
    // Starts from the stored bytes and lays the live state over them, so records that no
    // implementation has read, even those of absent plug-ins, are written back as they came.
    std::map<ImplementationID, std::vector<uchar>> impls = o.stored;
    for (auto& [impl, p] : o.live)
      if (!o.damaged.count(impl)) impls[impl] = Serialize(p, impl);
    UID u = uid;
    uint32 cls = o.cls.Get();
    int32 n = int32(impls.size());
    body.XferInt32(u);
    body.XferInt32(cls);
    body.XferInt32(n);
    for (auto& [impl, bytes] : impls) {
      PluginID owner = ObjectModel::Instance().GetPlugInOf(impl);
      if (owner.IsValid() && !versions.count(owner)) versions[owner] = GetFormatVersion(owner);
      uint32 id = impl.Get();
      int32 len = int32(bytes.size());
      body.XferInt32(id);
      body.XferInt32(len);
      body.XferBytes(const_cast<uchar*>(bytes.data()), len);
    }
  }

  MemoryStream out;
  out.XferBytes(reinterpret_cast<uchar*>(const_cast<char*>(kMagic)), 8);
  int32 kind = kind_;
  out.XferInt32(kind);
  int32 nv = int32(versions.size());
  out.XferInt32(nv);
  for (auto& [plugin, v] : versions) {
    uint32 id = plugin.Get();
    int32 major = v.major, minor = v.minor;
    out.XferInt32(id);
    out.XferInt32(major);
    out.XferInt32(minor);
  }
  UID root = root_, next = next_;
  out.XferInt32(root);
  out.XferInt32(next);
  std::vector<uchar> bytes = out.TakeBytes();
  bytes.insert(bytes.end(), body.Bytes().begin(), body.Bytes().end());
  uint32 sum = Checksum(bytes.data(), bytes.size());
  // Low byte first, as Open puts it together: 0x11223344 is stored as 44 33 22 11.
  for (int i = 0; i < 4; ++i) bytes.push_back(uchar(sum >> (8 * i)));

  std::error_code ec;
  // A symbolic link stays a link: its target is what gets replaced.
  IDFile target;
  if (HostResult found = FileUtils::WriteTarget(file, &target); !found) return fail(found.Text());
  if (!target.parent_path().empty()) std::filesystem::create_directories(target.parent_path(), ec);
  if (bytes.size() > kMaxFileBytes) return fail("the document is larger than its format can hold");
  // A name of this save's own, created exclusively: saves running side by
  // side (two runs sharing a config folder) never write into one file.
  std::string tmpName = target.string() + ".saving-XXXXXX";
  int fd = mkstemp(tmpName.data());
  if (fd < 0) return fail("the file cannot be written");
  IDFile tmp(tmpName);
  struct Kept {
    int token;
    // The registration is dropped on every way out of Save, whether the file was renamed or
    // removed.
    ~Kept() { DropFromCleanUp(token); }
  } const kept{KeepForCleanUp(tmp)};
  bool written = FileUtils::WriteWhole(fd, bytes.data(), bytes.size());
  // The umask can only be read by setting it, so it is put back at once. mkstemp creates the file
  // for its owner alone; with a umask of 022 it gets the usual 0644.
  mode_t const mask = umask(0);
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  // Some write errors are reported only on closing, so a failing close counts as a failed write.
  if (close(fd) != 0) written = false;
  if (!written) {
    std::filesystem::remove(tmp, ec);
    return fail("the file cannot be written");
  }
  // The temporary file lies in the target's folder, so the rename stays within one file system and
  // replaces the old document in a single step.
  std::filesystem::rename(tmp, target, ec);
  if (ec) {
    std::filesystem::remove(tmp, ec);
    return fail("the file cannot be replaced");
  }
  // Reached only after the rename: a save that failed leaves modified_, the file name and the
  // clean mark as they were.
  file_ = file;
  storedVersions_ = versions;
  modified_ = false;
  history_.SetClean();
  return {};
}

namespace {

// The record table walked with seeks before anything is read whole: every
// count and length must fit the bytes that follow it, and the records must
// end where the checksum starts. A file whose table says otherwise costs
// neither the time nor the memory of reading it.
bool RecordTableFitsFile(const IDFile& file, uint64_t size) {
  // Room for the magic and the checksum. It also makes end at least 8, so that end - at starts out
  // valid; each step below checks before it advances, and at never passes end.
  if (size < 8 + 4) return false;
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  const uint64_t end = size - 4;
  uint64_t at = 8;
  auto next = [&](uint64_t* value) {
    if (end - at < 4) return false;
    unsigned char b[4];
    in.seekg(std::streamoff(at));
    if (!in.read(reinterpret_cast<char*>(b), 4)) return false;
    *value = uint64_t(b[0]) | uint64_t(b[1]) << 8 | uint64_t(b[2]) << 16 | uint64_t(b[3]) << 24;
    at += 4;
    return true;
  };
  // Skips `count` entries of `bytes` each when the file holds them.
  auto skip = [&](uint64_t count, uint64_t bytes) {
    // With 100 bytes left, 100 / 12 = 8 version entries fit and a count of 9 is refused.
    if (count > (end - at) / bytes) return false;
    at += count * bytes;
    return true;
  };
  uint64_t kind = 0, versions = 0, root = 0, nextUID = 0, objects = 0;
  if (!next(&kind) || !next(&versions) || !skip(versions, 12) || !next(&root) || !next(&nextUID) || !next(&objects))
    return false;
  if (objects > (end - at) / 12) return false;
  // An object takes 12 bytes and each record 8 more plus its data: two records of 5 and 0 bytes
  // make 12 + 13 + 8 = 33.
  for (uint64_t i = 0; i < objects; ++i) {
    uint64_t uid = 0, cls = 0, impls = 0;
    if (!next(&uid) || !next(&cls) || !next(&impls) || impls > (end - at) / 8) return false;
    for (uint64_t k = 0; k < impls; ++k) {
      uint64_t impl = 0, length = 0;
      if (!next(&impl) || !next(&length) || !skip(length, 1)) return false;
    }
  }
  return at == end;
}

}  // namespace

std::unique_ptr<DataBase> DataBase::Open(const IDFile& file, Kind kind, PMString* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<DataBase> {
    if (error) *error = PMString("Cannot open \"" + file.string() + "\": " + why, PMString::kNotTranslatable);
    return nullptr;
  };
  std::error_code ec;
  auto status = std::filesystem::status(file, ec);
  if (std::filesystem::is_directory(status)) return fail("it is a folder, not a document");
  if (!std::filesystem::exists(status)) return fail("there is no such file");
  if (!std::filesystem::is_regular_file(status)) return fail("it is not a file");
  // The header and the size first: a file of another kind, or one larger
  // than the format can hold, is refused without being read.
  {
    std::ifstream head(file, std::ios::binary);
    char magic[8] = {};
    if (!head) return fail("the file cannot be read");
    if (!head.read(magic, 8) || std::memcmp(magic, kMagic, 8) != 0) return fail("it is not a Tessaly document");
  }
  uint64_t size = std::filesystem::file_size(file, ec);
  if (ec) return fail("the file cannot be read");
  if (size > kMaxFileBytes) return fail("it is larger than a Tessaly document can be");
  if (!RecordTableFitsFile(file, size)) return fail("the file is damaged or incomplete");
  auto stream = ReadFileStream(file);
  if (!stream) return fail("the file cannot be read");
  std::vector<uchar> bytes = stream->TakeBytes();
  // The file has been opened anew since the first checks and may have changed, so what was
  // actually read is tested again.
  if (bytes.size() < 8 + 4 || std::memcmp(bytes.data(), kMagic, 8) != 0)
    return fail("it is not a Tessaly document");
  size_t n = bytes.size() - 4;
  uint32 sum = 0;
  for (int i = 0; i < 4; ++i) sum |= uint32(bytes[n + size_t(i)]) << (8 * i);
  if (sum != Checksum(bytes.data(), n)) return fail("the file is damaged or incomplete");
  bytes.resize(n);

  const std::string damaged = "the file is damaged or incomplete";
  // The bytes move into the stream (no second copy of the file is held).
  MemoryStream in(std::move(bytes));
  uchar magic[8];
  in.XferBytes(magic, 8);
  auto db = std::make_unique<DataBase>(kind);
  int32 storedKind = 0, nv = 0;
  in.XferInt32(storedKind);
  if (storedKind != kind) return fail(kind == kDocument ? "it is not a document" : "it is not a defaults file");
  in.XferInt32(nv);
  if (nv < 0 || uint64_t(nv) * 12 > in.Remaining()) return fail(damaged);
  for (int32 i = 0; i < nv; ++i) {
    uint32 id = 0;
    FormatVersion v;
    in.XferInt32(id);
    in.XferInt32(v.major);
    in.XferInt32(v.minor);
    db->storedVersions_[PluginID{id}] = v;
  }
  in.XferInt32(db->root_);
  in.XferInt32(db->next_);
  int32 count = 0;
  in.XferInt32(count);
  if (in.IsBad() || count < 0 || uint64_t(count) * 12 > in.Remaining()) return fail(damaged);
  for (int32 i = 0; i < count; ++i) {
    UID uid = 0;
    uint32 cls = 0;
    int32 ni = 0;
    in.XferInt32(uid);
    in.XferInt32(cls);
    in.XferInt32(ni);
    // A UID at or past next_ would later be given out again by NewUID, and a repeated one would
    // mix two objects' records, so both make the file damaged.
    if (in.IsBad() || uid == kInvalidUID || uid >= db->next_ || db->objects_.count(uid) || ni < 0 ||
        uint64_t(ni) * 8 > in.Remaining())
      return fail(damaged);
    Object& o = db->Insert(uid);
    o.cls = ClassID{cls};
    for (int32 k = 0; k < ni; ++k) {
      uint32 impl = 0;
      int32 len = 0;
      in.XferInt32(impl);
      in.XferInt32(len);
      if (in.IsBad() || len < 0 || uint64_t(len) > in.Remaining()) return fail(damaged);
      std::vector<uchar> rec(static_cast<size_t>(len));
      in.XferBytes(rec.data(), len);
      o.stored[ImplementationID{impl}] = std::move(rec);
    }
  }
  if (in.IsBad() || in.Remaining() != 0 || !db->IsValidUID(db->root_)) return fail(damaged);
  // Only the root's class has to be known. Other objects of unknown classes are loaded and saved
  // as bytes, and UnreadableParts names them.
  if (!ObjectModel::Instance().HasClass(db->GetClass(db->root_))) return fail("its root object is of an unknown kind");
  PMString why;
  if (!db->Convert(&why)) return fail(why.GetUTF8String());
  db->file_ = file;
  db->modified_ = false;
  db->history_.SetClean();
  return db;
}

std::vector<std::string> DataBase::UnreadableParts() const {
  auto hex = [](uint32 v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%X", v);
    return std::string(buf);
  };
  const ObjectModel& om = ObjectModel::Instance();
  std::vector<std::string> parts;
  for (const auto& [uid, o] : objects_) {
    std::string const object = "object " + std::to_string(uid);
    if (!om.HasClass(o.cls)) {
      parts.push_back(object + " of the unknown class " + hex(o.cls.Get()));
      continue;
    }
    auto const interfaces = om.InterfacesOf(o.cls);
    // Looks only at records still in stored. One is reported when its implementation is not loaded
    // or is not among those of the object's class.
    for (const auto& record : o.stored) {
      ImplementationID const impl = record.first;
      bool used = om.HasImplementation(impl) &&
                  std::any_of(interfaces.begin(), interfaces.end(), [&](auto const& e) { return e.second == impl; });
      if (!used) parts.push_back(object + " (class " + hex(o.cls.Get()) + "): its record " + hex(impl.Get()));
    }
  }
  return parts;
}

namespace {
UID gConvertingObject = kInvalidUID;
}

// Set only while ConvertTag runs, which is not given the UID; at other times it is kInvalidUID.
UID ConvertingObject() { return gConvertingObject; }

bool DataBase::Convert(PMString* error) {
  auto& app = Application::Instance();
  for (ClassID cls : app.ProvidersOf(kConversionService)) {
    InterfacePtr<IK2ServiceProvider> sp(app.QueryProvider(cls));
    InterfacePtr<IConversionProvider> cp(sp, IID_ICONVERSIONPROVIDER);
    if (!cp) continue;
    // Conversions follow one another: 1.3 -> 2.0, then 2.0 -> 2.1, ...
    for (int32 round = 0; round < 64; ++round) {
      // If 2.0 -> 2.1 is listed before 1.3 -> 2.0, a 1.3 file gets the second in round one and the
      // first in round two; round three finds nothing and ends the loop. The limit of 64 rounds
      // stops conversions that lead back to each other.
      bool converted = false;
      for (int32 n = 0; n < cp->CountConversions(); ++n) {
        VersionID from, to;
        cp->GetNthConversion(n, &from, &to);
        auto v = storedVersions_.find(from.plugin);
        if (v == storedVersions_.end() || !(v->second == FormatVersion{from.major, from.minor})) continue;
        if (FormatVersion{to.major, to.minor} == v->second) continue;
        for (auto& [uid, o] : objects_) {
          // A new map is filled because a conversion may give the record another ID. An invalid ID
          // drops the record.
          std::map<ImplementationID, std::vector<uchar>> next;
          for (auto& [impl, rec] : o.stored) {
            if (!cp->ShouldConvertImplementation(impl, o.cls, n)) {
              next[impl] = std::move(rec);
              continue;
            }
            MemoryStream src(rec);
            MemoryStream dst;
            gConvertingObject = uid;
            ImplementationID id = cp->ConvertTag(impl, o.cls, n, int32(rec.size()), &src, &dst,
                                                 IConversionProvider::kFirstIteration);
            gConvertingObject = kInvalidUID;
            if (src.IsBad() || dst.IsBad()) {
              *error = PMString("a record of an older format could not be converted", PMString::kNotTranslatable);
              // Records handled so far have already been moved out of their object, so the
              // database is of no use after a failure; Open discards it.
              return false;
            }
            if (id.IsValid()) next[id] = dst.TakeBytes();
          }
          o.stored = std::move(next);
        }
        // Changed in the table itself, so a later conversion in the same round already sees the
        // new version, and Save writes it for plug-ins that are not loaded.
        v->second = FormatVersion{to.major, to.minor};
        converted = true;
      }
      if (!converted) break;
    }
  }
  return true;
}

}  // namespace host
