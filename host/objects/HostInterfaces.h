#pragma once
// Interfaces of the host's session: service registry, object model, plug-in list.
#include <vector>

#include "host/objects/HostIDs.h"
#include "host/objects/IPMUnknown.h"
#include "host/base/PMString.h"

class IWorkspace;
class IDataBase;

class IK2ServiceProvider : public IPMUnknown {
 public:
  DECLARE_IID(IID_IK2SERVICEPROVIDER);
  virtual void GetName(PMString* name) = 0;
  virtual ServiceID GetServiceID() = 0;
  virtual bool16 IsDefaultServiceProvider() = 0;
  virtual int32 GetInstantiationPolicy() = 0;
  virtual bool16 HasMultipleIDs() const = 0;
  virtual void GetServiceIDs(std::vector<ServiceID>& ids) = 0;
  virtual int32 GetThreadingPolicy() const = 0;
};

class IK2ServiceRegistry : public IPMUnknown {
 public:
  DECLARE_IID(IID_IK2SERVICEREGISTRY);
  virtual int32 GetServiceProviderCount(ServiceID service) = 0;
  // The n-th provider in registration order, referenced; nullptr past the end.
  virtual IK2ServiceProvider* QueryNthServiceProvider(ServiceID service, int32 n) = 0;
  virtual IK2ServiceProvider* QueryServiceProviderByClassID(ServiceID service, ClassID cls) = 0;
};

class IClassInfo : public IPMUnknown {
 public:
  DECLARE_IID(0x105);
  virtual ClassID GetClass() const = 0;
  virtual ImplementationID GetImplementation(PMIID iid) const = 0;
};

class IObjectModel : public IPMUnknown {
 public:
  DECLARE_IID(IID_IOBJECTMODEL);
  // Referenced class information, nullptr for an unknown class.
  virtual IClassInfo* QueryClassInfo(ClassID cls) = 0;
  virtual PluginID GetPlugIn(ImplementationID impl) = 0;
};

class IPlugInList : public IPMUnknown {
 public:
  DECLARE_IID(IID_IPLUGINLIST);
  virtual bool16 HasPlugIn(PluginID id) const = 0;
  // -1 when the list has no such plug-in.
  virtual int32 GetMajorVersionNumber(PluginID id) const = 0;
  virtual int32 GetMinorVersionNumber(PluginID id) const = 0;
  virtual PMString GetPlugInName(PluginID id) const = 0;
  virtual std::vector<PluginID> GetPlugIns() const = 0;
};

class IStartupShutdownService : public IPMUnknown {
 public:
  DECLARE_IID(IID_ISTARTUPSHUTDOWN);
  virtual void Startup() = 0;
  virtual void Shutdown() = 0;
};

// Per plug-in: the text of an error code in the plug-in's number space.
class IErrorStringService : public IPMUnknown {
 public:
  DECLARE_IID(IID_IERRORSTRINGSERVICE);
  virtual bool16 HasUserErrorString(ErrorCode code) = 0;
  virtual PMString GetUserErrorString(ErrorCode code) = 0;
  virtual bool16 HasUserErrorDescription(ErrorCode code) = 0;
  virtual PMString GetUserErrorDescription(ErrorCode code) = 0;
};

class ISession : public IPMUnknown {
 public:
  DECLARE_IID(IID_ISESSION);
  // The application's workspace (application defaults), referenced; nullptr before it exists.
  virtual IWorkspace* QueryWorkspace() const = 0;
  virtual IDataBase* GetApplicationDataBase() const = 0;
};
