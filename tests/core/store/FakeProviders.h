#pragma once
// Fake pattern providers for the store tests. Each fake plug-in loads only when
// its name is listed in TEST_STORE_FAKES; the fake Quiltra takes its version
// from TEST_QUILTRA_VERSION ("major.minor").
#include "host/objects/IPMUnknown.h"

constexpr PMIID IID_ITESTCALLLOG{0x7390};

// What the fake modifiers were asked to do, in order.
class ITestCallLog : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITESTCALLLOG);
  virtual const char* Calls() const = 0;
  virtual void SetFailModify(bool fail) = 0;
};
