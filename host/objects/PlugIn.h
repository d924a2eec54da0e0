#pragma once
// A plug-in: a shared library whose entry point GetPlugIn hands the host one
// PlugIn object. The host reads every plug-in's ID and version first, then asks
// each to Load (it may refuse), then registers its factories and classes.
#include <string>
#include <vector>

#include "host/objects/ObjectModel.h"

class ISession;

class HOST_API PlugIn {
 public:
  PlugIn(PluginID id, const char* name, int32 major, int32 minor);
  virtual ~PlugIn();

  // True lets the host load the plug-in.
  virtual bool16 Load(ISession* session);
  virtual void Unload() {}
  virtual bool16 CanUnload() const { return kTrue; }
  virtual bool16 LoadAtStartup() const { return kTrue; }
  // Registers the implementation factories of the plug-in.
  virtual void LoadFactories(host::ObjectModel& om);
  // The plug-in's resources: its classes, add-ins and service providers.
  virtual void DeclareResources(host::ObjectModel& om) = 0;
  // Service provider classes, in the order they register.
  virtual std::vector<ClassID> ServiceProviderClasses() const { return {}; }

  PluginID GetPluginID() const { return id_; }
  void SetPluginID(PluginID id) { id_ = id; }
  const std::string& GetName() const { return name_; }
  int32 GetMajorVersion() const { return major_; }
  int32 GetMinorVersion() const { return minor_; }

  // Set by the entry point: this module's factory list.
  struct FactoryEntry { ImplementationID id; host::ImplFactory make; };
  void SetFactories(const std::vector<FactoryEntry>* f) { factories_ = f; }

 private:
  PluginID id_;
  std::string name_;
  int32 major_, minor_;
  const std::vector<PlugIn::FactoryEntry>* factories_ = nullptr;
};

namespace host {
// This module's factories; hidden visibility keeps one list per plug-in.
inline std::vector<PlugIn::FactoryEntry>& ModuleFactories() {
  static std::vector<PlugIn::FactoryEntry> list;
  return list;
}
struct FactoryRegistrar {
  FactoryRegistrar(ImplementationID id, ImplFactory f) { ModuleFactories().push_back({id, f}); }
};
}  // namespace host

#define TESSALY_CAT2(a, b) a##b
#define TESSALY_CAT(a, b) TESSALY_CAT2(a, b)
// Registers an implementation class of this module under an implementation ID.
#define REGISTER_PMINTERFACE(Impl, implID)                                   \
  static host::FactoryRegistrar TESSALY_CAT(gFactory_, __COUNTER__)(         \
      ImplementationID{implID}, &host::MakeImpl<Impl>)

// The entry point of a plug-in module.
#define DEFINE_PLUGIN_ENTRY(instance)                                        \
  extern "C" __attribute__((visibility("default"))) PlugIn* GetPlugIn() {   \
    (instance).SetFactories(&host::ModuleFactories());                       \
    return &(instance);                                                      \
  }
