#pragma once
// The root of every interface. Interfaces are reached from one another by
// interface ID; an object (a boss) is alive while anyone holds a reference.
#include "host/base/IDs.h"
#include "host/base/Types.h"

class IPMUnknown {
 public:
  // Returns the interface with an added reference, or nullptr.
  virtual IPMUnknown* QueryInterface(PMIID iid) const = 0;
  virtual void AddRef() const = 0;
  virtual void Release() const = 0;

 protected:
  virtual ~IPMUnknown() = default;
};

// Every interface class names its ID so InterfacePtr can find it.
#define DECLARE_IID(value) static constexpr PMIID kDefaultIID{value}
