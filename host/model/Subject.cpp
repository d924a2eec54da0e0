// Subjects of model objects and the lazy notifications the host delivers
// after each outermost command.
#include <algorithm>
#include <vector>

#include "host/model/ISubject.h"
#include "host/model/ModelImpls.h"
#include "host/objects/Boss.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/ObjectModel.h"

namespace host {
namespace {

// One pending notice, holding a reference to the subject until it is delivered or dropped. The
// change and its originator are not kept, so lazy observers learn only the subject and the
// protocol.
struct LazyEntry {
  InterfacePtr<ISubject> subject;
  PMIID protocol;
};
std::vector<LazyEntry>& LazyQueue() {
  static std::vector<LazyEntry> q;
  return q;
}

class SubjectImpl : public CPMUnknown<ISubject> {
 public:
  using CPMUnknown::CPMUnknown;
  // Boss, protocol and interface ID together identify an attachment. Attaching the same three
  // again does nothing, even with another type: the first type stays. The entry stores the boss
  // without holding a reference.
  void AttachObserver(IPMUnknown* observer, PMIID protocol, PMIID iid, AttachType type) override {
    host::Boss* b = BossOf(observer);
    if (!b) return;
    b->Release();
    if (Find(b, protocol, iid) == entries_.end()) entries_.push_back(Entry{b, protocol, iid, type});
  }
  void DetachObserver(IPMUnknown* observer, PMIID protocol, PMIID iid) override {
    host::Boss* b = BossOf(observer);
    if (!b) return;
    b->Release();
    auto it = Find(b, protocol, iid);
    if (it != entries_.end()) entries_.erase(it);
  }
  bool16 IsAttached(IPMUnknown* observer, PMIID protocol, PMIID iid) const override {
    host::Boss* b = BossOf(observer);
    if (!b) return kFalse;
    b->Release();
    return const_cast<SubjectImpl*>(this)->Find(b, protocol, iid) != entries_.end();
  }
  void ModelChange(ClassID change, PMIID protocol, void* changedBy, void*) override {
    // Observers may attach or detach while they are told; work on a copy.
    auto entries = entries_;
    bool lazy = false;
    for (auto& e : entries) {
      if (e.protocol != protocol) continue;
      // An observer that an earlier one has just detached is still in the copy, so the live list
      // decides whether it is told.
      if (Find(e.boss, e.protocol, e.iid) == entries_.end()) continue;
      if (e.type == kLazyAttachment) {
        lazy = true;
        continue;
      }
      InterfacePtr<IObserver> o(e.boss, e.iid);
      if (o && o->IsEnabled()) o->Update(change, this, protocol, changedBy);
    }
    if (!lazy) return;
    auto& q = LazyQueue();
    // A subject is queued once per protocol: three changes before a flush, watched by two lazy
    // observers, leave one entry and give each observer one LazyUpdate.
    for (auto& l : q)
      if (l.subject.get() == this && l.protocol == protocol) return;
    // This reference belongs to the queue entry, whose InterfacePtr takes it over.
    AddRef();
    q.push_back(LazyEntry{InterfacePtr<ISubject>(const_cast<SubjectImpl*>(this)), protocol});
  }
  // Reads the attachments at delivery time, so a lazy observer attached after the change is told
  // and one detached since is not.
  void DeliverLazy(PMIID protocol) {
    auto entries = entries_;
    for (auto& e : entries) {
      if (e.protocol != protocol || e.type != kLazyAttachment) continue;
      if (Find(e.boss, e.protocol, e.iid) == entries_.end()) continue;
      InterfacePtr<IObserver> o(e.boss, e.iid);
      if (o && o->IsEnabled()) o->LazyUpdate(this, protocol, nullptr);
    }
  }

 private:
  struct Entry {
    host::Boss* boss;
    PMIID protocol, iid;
    AttachType type;
  };
  std::vector<Entry>::iterator Find(host::Boss* b, PMIID protocol, PMIID iid) {
    return std::find_if(entries_.begin(), entries_.end(),
                        [&](const Entry& e) { return e.boss == b && e.protocol == protocol && e.iid == iid; });
  }
  std::vector<Entry> entries_;
};

}  // namespace

void FlushLazyNotifications() {
  DeliverPendingSelectionChange();
  // Observers may cause further notifications; deliver until none is left.
  for (int round = 0; round < 16 && !LazyQueue().empty(); ++round) {
    // Moving the queue out first lets observers queue new entries without disturbing the loop
    // below; those wait for the next round. Whatever remains after 16 rounds stays queued for a
    // later flush.
    auto q = std::move(LazyQueue());
    LazyQueue().clear();
    // The cast holds because ModelChange, which fills the queue, puts only SubjectImpl objects in
    // it.
    for (auto& l : q) static_cast<SubjectImpl*>(l.subject.get())->DeliverLazy(l.protocol);
  }
}

void DropLazyNotifications() { LazyQueue().clear(); }

void DeclareSubjectImpl() { ObjectModel::Instance().Register<SubjectImpl>(kSubjectImpl, kHostPluginID); }

}  // namespace host
