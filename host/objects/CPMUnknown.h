#pragma once
// Base of every implementation: reference counting and queries go to the boss.
#include "host/objects/IPMUnknown.h"

namespace host {
// Tells the store of an implementation's boss that the implementation is about to change.
HOST_API void PreDirtyImplementation(IPMUnknown* boss, const IPMUnknown* impl);
}  // namespace host

template <class T>
class CPMUnknown : public T {
 public:
  explicit CPMUnknown(IPMUnknown* boss) : boss_(boss) {}
  IPMUnknown* QueryInterface(PMIID iid) const override { return boss_->QueryInterface(iid); }
  void AddRef() const override { boss_->AddRef(); }
  void Release() const override { boss_->Release(); }

 protected:
  // Call before a persistent implementation changes.
  void PreDirty() { host::PreDirtyImplementation(boss_, this); }
  IPMUnknown* Boss() const { return boss_; }

 private:
  IPMUnknown* boss_;
};

// Class ID of the boss behind an interface.
HOST_API ClassID GetClass(const IPMUnknown* iface);
