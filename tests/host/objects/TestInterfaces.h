/*
 * Gives the test plug-ins and the object model test one set of IDs and two small interfaces, so
 * that an object registered by one plug-in can be queried from another.
 */
#pragma once
// Interfaces the test plug-ins share.
#include "host/objects/CServiceProvider.h"
#include "host/objects/IPMUnknown.h"

constexpr ServiceID kTestService{0x7777};
constexpr ServiceID kOtherTestService{0x7778};
constexpr ClassID kTestProviderA{0x7001};
constexpr ClassID kTestProviderB{0x7002};
constexpr ClassID kTestProviderMulti{0x7003};
constexpr ClassID kTestStartupBoss{0x7101};

class ITestCounter : public IPMUnknown {
 public:
  DECLARE_IID(0x7010);
  virtual int32 Next() = 0;
};

class ITestRecorder : public IPMUnknown {
 public:
  DECLARE_IID(0x7011);
  virtual void Record(int32 v) = 0;
  virtual int32 Last() const = 0;
};
