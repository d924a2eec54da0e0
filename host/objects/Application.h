#pragma once
// The host application: loads the plug-ins, owns the session and its service
// registry, runs start-up and shutdown, unloads in reverse order.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/objects/HostInterfaces.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/PlugIn.h"
#include "host/objects/Utils.h"

namespace host {

struct LoadedPlugIn {
  std::string file;
  PlugIn* plugin = nullptr;
  void* handle = nullptr;
  bool loaded = false;    // accepted by Load and registered
  std::string problem;    // why it is not loaded
};

class HOST_API Application {
 public:
  static Application& Instance();

  // Loads every plug-in (*.so) of a folder, in name order; resources of a
  // plug-in are read from resourceDir/<plug-in name>/.
  void LoadPlugIns(const std::filesystem::path& pluginDir, const std::filesystem::path& resourceDir);
  // Adds a plug-in object that is not in a library (tests).
  void AddPlugIn(PlugIn* plugin, const std::filesystem::path& resourceDir = {});
  // Calls Load on plug-ins not yet asked, and registers the accepted ones.
  void LoadPending();
  const std::vector<LoadedPlugIn>& PlugIns() const { return plugins_; }
  const LoadedPlugIn* FindPlugIn(PluginID id) const;
  std::filesystem::path ResourceDirFor(const LoadedPlugIn* p) const;

  // Runs every start-up service.
  void Startup();
  // Shutdown services, session objects, plug-ins in reverse order.
  void Shutdown();

  ISession* GetSession();
  IPMUnknown* GetUtilsBoss();

  // Service registry
  std::vector<ClassID> ProvidersOf(ServiceID s) const;
  // A service the host itself provides: listed before the plug-ins' providers
  // and kept across shutdowns.
  void AddHostServiceProvider(ServiceID s, ClassID cls);
  IK2ServiceProvider* QueryProvider(ClassID cls);

  // The model supplies the application's workspace and database once they exist.
  void SetWorkspaceSource(std::function<IWorkspace*()> ws, std::function<IDataBase*()> db) {
    workspace_ = std::move(ws);
    appDb_ = std::move(db);
  }
  IWorkspace* QueryWorkspace() const { return workspace_ ? workspace_() : nullptr; }
  IDataBase* GetApplicationDataBase() const { return appDb_ ? appDb_() : nullptr; }

  // Called at shutdown, before plug-ins unload (the model closes documents here);
  // a hook added first runs before the others (windows close before documents).
  void AddShutdownHook(std::function<void()> f, bool first = false) {
    if (first) shutdownHooks_.insert(shutdownHooks_.begin(), std::move(f));
    else shutdownHooks_.push_back(std::move(f));
  }

 private:
  Application();
  void RegisterServices(PlugIn* p);
  // Takes back what a plug-in registered and says why it is not loaded.
  void Refuse(LoadedPlugIn& lp, const std::string& why);
  void ReleaseSessionObjects();

  std::vector<LoadedPlugIn> plugins_;
  std::vector<std::filesystem::path> resourceDirs_;
  struct ServiceEntry { ServiceID service; ClassID cls; };
  std::vector<ServiceEntry> services_;
  std::vector<ServiceEntry> hostServices_;
  std::vector<std::pair<ClassID, IK2ServiceProvider*>> providerInstances_;
  IPMUnknown* session_ = nullptr;
  IPMUnknown* utils_ = nullptr;
  std::function<IWorkspace*()> workspace_;
  std::function<IDataBase*()> appDb_;
  std::vector<std::function<void()>> shutdownHooks_;
  bool started_ = false;
};

}  // namespace host
