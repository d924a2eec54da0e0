#include "host/model/ChangeLog.h"

#include "host/model/DataBase.h"

namespace host {

ChangeLog& ChangeLog::Instance() {
  static ChangeLog log;
  return log;
}

void ChangeLog::Open(FrameKind kind) { frames_.push_back(Frame{kind, {}}); }

void ChangeLog::Merge(ChangeSet& into, ChangeSet&& from) {
  for (auto& [key, st] : from) {
    auto it = into.find(key);
    if (it == into.end()) {
      into.emplace(key, std::move(st));
      continue;
    }
    ObjectState& outer = it->second;
    // The outer frame's state is older; it only lacks what it never saw change.
    if (!outer.exists || !st.exists) continue;
    for (auto& [impl, bytes] : st.impls) outer.impls.try_emplace(impl, std::move(bytes));
    outer.complete = outer.complete || st.complete;
  }
}

ChangeSet ChangeLog::Commit() {
  if (frames_.empty()) return {};
  Frame f = std::move(frames_.back());
  frames_.pop_back();
  if (f.kind == kNotUndoable) return {};
  if (frames_.empty()) return std::move(f.before);
  // A nested frame's changes join the frame around it, which passes them on
  // in turn; inside a frame that is not undone they belong to no undo step.
  Frame& outer = frames_.back();
  if (outer.kind != kNotUndoable) Merge(outer.before, std::move(f.before));
  return {};
}

void ChangeLog::RollBack() {
  if (frames_.empty()) return;
  Frame f = std::move(frames_.back());
  frames_.pop_back();
  Restore(f.before);
}

void ChangeLog::Restore(const ChangeSet& set) {
  Suspend s;
  for (auto& [key, st] : set) key.first->Restore(key.second, st);
}

void ChangeLog::WillChange(DataBase* db, UID uid, ImplementationID impl, Persistent* p) {
  Frame* f = Top();
  if (!f) return;
  auto it = f->before.find({db, uid});
  if (it == f->before.end()) {
    ObjectState st;
    st.exists = true;
    st.cls = db->GetClass(uid);
    st.impls[impl] = DataBase::Snapshot(p, impl);
    f->before.emplace(std::make_pair(db, uid), std::move(st));
    return;
  }
  ObjectState& st = it->second;
  if (!st.exists || st.complete || st.impls.count(impl)) return;
  st.impls[impl] = DataBase::Snapshot(p, impl);
}

void ChangeLog::WillCreate(DataBase* db, UID uid) {
  Frame* f = Top();
  if (!f) return;
  f->before.try_emplace({db, uid}, ObjectState{});
}

void ChangeLog::WillDelete(DataBase* db, UID uid) {
  Frame* f = Top();
  if (!f) return;
  auto it = f->before.find({db, uid});
  if (it == f->before.end()) {
    f->before.emplace(std::make_pair(db, uid), db->Capture(uid));
    return;
  }
  ObjectState& st = it->second;
  if (!st.exists || st.complete) return;
  // Implementations that did not change yet still hold their earlier state.
  ObjectState now = db->Capture(uid);
  for (auto& [impl, bytes] : now.impls) st.impls.try_emplace(impl, std::move(bytes));
  st.complete = true;
}

void ChangeLog::Forget(DataBase* db) {
  for (auto& f : frames_) std::erase_if(f.before, [db](const auto& e) { return e.first.first == db; });
}

}  // namespace host
