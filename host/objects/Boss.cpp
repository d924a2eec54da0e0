/*
 * Implements the life of a boss: one reference count shared by its interfaces, and a slot per
 * interface that is filled on demand. A request goes from QueryInterface through Implementation
 * and Slot to Create, which makes the instance and has its stored state read once. With a store,
 * the store decides what happens after the last release; without one, the boss deletes itself.
 */
#include "host/objects/Boss.h"

#include "host/objects/CPMUnknown.h"

namespace host {

Boss::Boss(ClassID cls, std::vector<ImplSlot> slots, ObjectStore* store, IDataBase* db, UID uid)
    : class_(cls), slots_(slots.begin(), slots.end()), store_(store), db_(db), uid_(uid) {}

Boss::~Boss() { DestroyImplementations(); }

void Boss::DestroyImplementations() {
  // Implementations may hold interfaces of their own boss; keep it alive meanwhile.
  refs_ += 1 << 20;
  for (auto& s : slots_) {
    if (s.instance) {
      IPMUnknown* p = s.instance;
      // The slot is emptied before the destroy call, so the dying instance can no longer be
      // reached through it.
      s.instance = nullptr;
      s.persistent = nullptr;
      s.read = false;
      s.destroy(p);
    }
  }
  refs_ -= 1 << 20;
}

ImplementationID LookUpImplementation(ClassID cls, PMIID iid);

ImplSlot* Boss::Slot(PMIID iid) const {
  for (auto& s : slots_)
    if (s.iid == iid) return &s;
  // Interfaces added to the class after this boss was made are found too.
  ImplementationID impl = LookUpImplementation(class_, iid);
  if (!impl.IsValid()) return nullptr;
  slots_.push_back(ImplSlot{iid, impl});
  return &slots_.back();
}

void Boss::Create(ImplSlot& s, bool readStored) {
  if (!s.instance) {
    extern void CreateImplementation(ImplementationID, IPMUnknown*, ImplSlot&);
    CreateImplementation(s.impl, this, s);
  }
  if (readStored && s.instance && s.persistent && !s.read && store_) {
    // Set before the read, so a request for the same interface made while reading does not start
    // another.
    s.read = true;
    store_->ReadPersistent(this, s.impl, s.persistent);
  }
}

IPMUnknown* Boss::Implementation(PMIID iid, bool readStored) {
  ImplSlot* s = Slot(iid);
  if (!s) return nullptr;
  Create(*s, readStored);
  return s->instance;
}

IPMUnknown* Boss::QueryInterface(PMIID iid) const {
  if (iid == kBossSelfIID) {
    AddRef();
    return const_cast<Boss*>(this);
  }
  IPMUnknown* p = const_cast<Boss*>(this)->Implementation(iid);
  if (p) AddRef();
  return p;
}

void Boss::Release() const {
  if (--refs_ > 0) return;
  if (store_) {
    store_->Unreferenced(const_cast<Boss*>(this));
    return;
  }
  delete this;
}

// Does nothing for a boss without a store or for an implementation that is not persistent.
void Boss::PreDirty(const IPMUnknown* impl) {
  for (auto& s : slots_) {
    if (s.instance == impl) {
      if (store_ && s.persistent) store_->PreDirty(this, s.impl, s.persistent);
      return;
    }
  }
}

void PreDirtyImplementation(IPMUnknown* boss, const IPMUnknown* impl) { static_cast<Boss*>(boss)->PreDirty(impl); }

}  // namespace host

ClassID GetClass(const IPMUnknown* iface) {
  host::Boss* b = host::BossOf(iface);
  if (!b) return kInvalidClass;
  ClassID c = b->GetClass();
  b->Release();
  return c;
}
