/*
 * Gives a service provider fixed answers for everything but its service ID, which a derived class
 * supplies through GetServiceID.
 */
#pragma once
// Base of service providers: one service ID, not the default provider.
#include "host/objects/CPMUnknown.h"
#include "host/objects/HostInterfaces.h"

class CServiceProvider : public CPMUnknown<IK2ServiceProvider> {
 public:
  explicit CServiceProvider(IPMUnknown* boss) : CPMUnknown<IK2ServiceProvider>(boss) {}
  void GetName(PMString* name) override { if (name) name->clear(); }
  bool16 IsDefaultServiceProvider() override { return kFalse; }
  int32 GetInstantiationPolicy() override { return 0; }
  bool16 HasMultipleIDs() const override { return kFalse; }
  // Appends the one ID without clearing the list, so IDs the caller already gathered stay.
  void GetServiceIDs(std::vector<ServiceID>& ids) override { ids.push_back(const_cast<CServiceProvider*>(this)->GetServiceID()); }
  int32 GetThreadingPolicy() const override { return 0; }
};
