#pragma once
// Base of every implementation: reference counting and queries go to the boss.
#include "Boss.h"

template <class T>
class CPMUnknown : public T {
 public:
  explicit CPMUnknown(IPMUnknown* boss) : boss_(boss) {}
  IPMUnknown* QueryInterface(PMIID iid) const override { return boss_->QueryInterface(iid); }
  void AddRef() const override { boss_->AddRef(); }
  void Release() const override { boss_->Release(); }

 protected:
  // Call before a persistent implementation changes.
  void PreDirty() { static_cast<host::Boss*>(boss_)->PreDirty(this); }
  IPMUnknown* Boss() const { return boss_; }

 private:
  IPMUnknown* boss_;
};

// Class ID of the boss behind an interface.
inline ClassID GetClass(const IPMUnknown* iface) {
  host::Boss* b = host::BossOf(iface);
  if (!b) return kInvalidClass;
  ClassID c = b->GetClass();
  b->Release();
  return c;
}
