#pragma once
#include <utility>

#include "host/objects/IPMUnknown.h"

class IDataBase;
class UIDRef;

namespace host {
// Defined with the databases; returns a referenced interface or nullptr.
HOST_API IPMUnknown* InstantiateInterface(IDataBase* db, uint32 uid, PMIID iid);
HOST_API IPMUnknown* InstantiateInterface(const UIDRef& ref, PMIID iid);
}  // namespace host

// Holds one reference to an interface and releases it when it goes.
template <class T>
class InterfacePtr {
 public:
  InterfacePtr() = default;
  // Takes over a reference the caller already holds.
  explicit InterfacePtr(T* p) : p_(p) {}
  // Queries another interface of the same object.
  InterfacePtr(const IPMUnknown* obj, PMIID iid) : p_(obj ? static_cast<T*>(obj->QueryInterface(iid)) : nullptr) {}
  explicit InterfacePtr(const IPMUnknown* obj) : InterfacePtr(obj, T::kDefaultIID) {}
  template <class U>
  InterfacePtr(const InterfacePtr<U>& other, PMIID iid) : InterfacePtr(static_cast<const IPMUnknown*>(other.get()), iid) {}
  template <class U>
  explicit InterfacePtr(const InterfacePtr<U>& other) : InterfacePtr(other, T::kDefaultIID) {}
  // An interface of an object in a database.
  InterfacePtr(IDataBase* db, uint32 uid, PMIID iid = T::kDefaultIID)
      : p_(static_cast<T*>(host::InstantiateInterface(db, uid, iid))) {}
  InterfacePtr(const UIDRef& ref, PMIID iid = T::kDefaultIID)
      : p_(static_cast<T*>(host::InstantiateInterface(ref, iid))) {}

  InterfacePtr(const InterfacePtr& o) : p_(o.p_) { if (p_) p_->AddRef(); }
  InterfacePtr(InterfacePtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  InterfacePtr& operator=(InterfacePtr o) noexcept { std::swap(p_, o.p_); return *this; }
  ~InterfacePtr() { if (p_) p_->Release(); }

  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  bool operator!() const { return p_ == nullptr; }
  operator T*() const { return p_; }
  // Gives the reference to the caller.
  T* forget() { return std::exchange(p_, nullptr); }
  void reset(T* p = nullptr) { if (p_) p_->Release(); p_ = p; }

 private:
  T* p_ = nullptr;
};
