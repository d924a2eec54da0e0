#pragma once
// A boss: one object made of the implementations its class lists, each
// reached by interface ID. Implementations are created on first use; a
// persistent one in a database reads its stored state then.
#include <atomic>
#include <deque>
#include <vector>

#include "host/objects/IPMUnknown.h"
#include "host/objects/ObjectModel.h"
#include "host/objects/Persistent.h"

class IDataBase;
using UID = uint32;

namespace host {

class Boss;

// What a database does for the bosses it holds.
class HOST_API ObjectStore {
 public:
  virtual ~ObjectStore() = default;
  // Fills a persistent implementation from its stored state, when there is one.
  virtual void ReadPersistent(Boss* boss, ImplementationID impl, Persistent* p) = 0;
  // Called before a persistent implementation changes: undo keeps its old state.
  virtual void PreDirty(Boss* boss, ImplementationID impl, Persistent* p) = 0;
  // The last reference went; the store decides whether the boss stays cached.
  virtual void Unreferenced(Boss* boss) = 0;
};

class HOST_API Boss final : public IPMUnknown {
 public:
  Boss(ClassID cls, std::vector<ImplSlot> slots, ObjectStore* store = nullptr, IDataBase* db = nullptr, UID uid = 0);
  ~Boss() override;

  IPMUnknown* QueryInterface(PMIID iid) const override;
  void AddRef() const override { ++refs_; }
  void Release() const override;

  ClassID GetClass() const { return class_; }
  IDataBase* GetDataBase() const { return db_; }
  UID GetUID() const { return uid_; }
  int32 RefCount() const { return refs_; }

  // Creates the implementation of an interface without reading stored state.
  IPMUnknown* Implementation(PMIID iid, bool readStored = true);
  void PreDirty(const IPMUnknown* impl);
  // Drops every implementation (the database deletes the object or reverts it).
  void DestroyImplementations();

 private:
  ImplSlot* Slot(PMIID iid) const;
  void Create(ImplSlot& s, bool readStored);

  ClassID class_;
  mutable std::deque<ImplSlot> slots_;  // references stay valid as slots are added
  ObjectStore* store_;
  IDataBase* db_;
  UID uid_;
  mutable std::atomic<int32> refs_{0};
};

// The boss behind any interface.
inline Boss* BossOf(const IPMUnknown* iface) {
  return iface ? static_cast<Boss*>(iface->QueryInterface(PMIID{0xFFFFFFFF})) : nullptr;
}
constexpr PMIID kBossSelfIID{0xFFFFFFFF};

}  // namespace host
