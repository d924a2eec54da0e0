#pragma once
// Mix-in of implementations whose state is kept in a database. The host calls
// ReadWrite to store the state and to read it back on first use.
#include "host/base/IDs.h"
#include "host/base/Types.h"

class IPMStream;

namespace host {

class HOST_API Persistent {
 public:
  virtual ~Persistent() = default;
  virtual void ReadWrite(IPMStream* s, ImplementationID prop) = 0;
};

}  // namespace host
