#pragma once
// What plug-ins reach of the application: its session and the host's utils.
#include "host/objects/HostInterfaces.h"
#include "host/objects/InterfacePtr.h"

namespace host {
// The object the host's utility interfaces live on.
HOST_API IPMUnknown* GetUtilsBoss();
}  // namespace host

HOST_API ISession* GetExecutionContextSession();

// Utils<IFoo>()->Bar(): an interface of the host's utils object.
template <class T>
class Utils {
 public:
  Utils() : p_(static_cast<T*>(QueryUtils(T::kDefaultIID))) {}
  T* operator->() const { return p_.get(); }
  T* get() const { return p_.get(); }
  explicit operator bool() const { return bool(p_); }
  operator T*() const { return p_.get(); }

 private:
  static IPMUnknown* QueryUtils(PMIID iid) {
    IPMUnknown* b = host::GetUtilsBoss();
    return b ? b->QueryInterface(iid) : nullptr;
  }
  InterfacePtr<T> p_;
};
