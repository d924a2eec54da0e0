/*
 * Runs the host's life cycle around one Application object. Plug-in libraries are opened, asked to
 * load, registered with the object model and checked, and only then are their services listed;
 * Startup and Shutdown go through that list in opposite orders. The session boss's implementations
 * forward to Application or ObjectModel, where the state lives, so the session can be released and
 * made again. A plug-in's problem text doubles as its state: exactly "not asked" marks one that
 * LoadPending still has to handle. Entries of plugins_ and resourceDirs_ pair up by index and must
 * grow and clear together.
 */
#include "host/objects/Application.h"

#include <dlfcn.h>

#include <algorithm>

#include "host/objects/CPMUnknown.h"
#include "host/objects/Boss.h"
#include "host/base/Alerts.h"
#include "host/base/StringTable.h"
#include "host/objects/HostStart.h"

namespace host {

namespace {

constexpr ImplementationID kSessionImpl{0x101};
constexpr ImplementationID kServiceRegistryImpl{0x102};
constexpr ImplementationID kObjectModelImpl{0x103};
constexpr ImplementationID kPlugInListImpl{0x104};
constexpr ImplementationID kClassInfoImpl{0x105};
constexpr ClassID kClassInfoBoss{0x8C};

class SessionImpl : public CPMUnknown<ISession> {
 public:
  using CPMUnknown::CPMUnknown;
  IWorkspace* QueryWorkspace() const override { return Application::Instance().QueryWorkspace(); }
  IDataBase* GetApplicationDataBase() const override { return Application::Instance().GetApplicationDataBase(); }
};

class ServiceRegistryImpl : public CPMUnknown<IK2ServiceRegistry> {
 public:
  using CPMUnknown::CPMUnknown;
  int32 GetServiceProviderCount(ServiceID s) override {
    return int32(Application::Instance().ProvidersOf(s).size());
  }
  // n follows the order of ProvidersOf, host providers first; below 0 or from the count upwards
  // the result is null. The caller gets a reference that it must release.
  IK2ServiceProvider* QueryNthServiceProvider(ServiceID s, int32 n) override {
    auto list = Application::Instance().ProvidersOf(s);
    if (n < 0 || size_t(n) >= list.size()) return nullptr;
    return Application::Instance().QueryProvider(list[size_t(n)]);
  }
  IK2ServiceProvider* QueryServiceProviderByClassID(ServiceID s, ClassID cls) override {
    auto list = Application::Instance().ProvidersOf(s);
    if (std::find(list.begin(), list.end(), cls) == list.end()) return nullptr;
    return Application::Instance().QueryProvider(cls);
  }
};

class ClassInfoImpl : public CPMUnknown<IClassInfo> {
 public:
  using CPMUnknown::CPMUnknown;
  ClassID GetClass() const override { return cls_; }
  ImplementationID GetImplementation(PMIID iid) const override {
    return ObjectModel::Instance().GetImplementation(cls_, iid);
  }
  // Filled in by QueryClassInfo right after creation; both lookups above depend on it.
  ClassID cls_;
};

class ObjectModelImpl : public CPMUnknown<IObjectModel> {
 public:
  using CPMUnknown::CPMUnknown;
  IClassInfo* QueryClassInfo(ClassID cls) override {
    if (!ObjectModel::Instance().HasClass(cls)) return nullptr;
    auto* info = static_cast<ClassInfoImpl*>(CreateObject(kClassInfoBoss, IClassInfo::kDefaultIID));
    if (info) info->cls_ = cls;
    return info;
  }
  PluginID GetPlugIn(ImplementationID impl) override { return ObjectModel::Instance().GetPlugInOf(impl); }
};

class PlugInListImpl : public CPMUnknown<IPlugInList> {
 public:
  using CPMUnknown::CPMUnknown;
  // Counts plug-ins still waiting to be asked, so during its own Load a plug-in can already find
  // one that comes later in the list.
  bool16 HasPlugIn(PluginID id) const override { return Application::Instance().FindPlugIn(id) != nullptr; }
  int32 GetMajorVersionNumber(PluginID id) const override {
    auto* p = Application::Instance().FindPlugIn(id);
    return p ? p->plugin->GetMajorVersion() : -1;
  }
  int32 GetMinorVersionNumber(PluginID id) const override {
    auto* p = Application::Instance().FindPlugIn(id);
    return p ? p->plugin->GetMinorVersion() : -1;
  }
  PMString GetPlugInName(PluginID id) const override {
    auto* p = Application::Instance().FindPlugIn(id);
    return p ? PMString(p->plugin->GetName(), PMString::kNotTranslatable) : PMString();
  }
  std::vector<PluginID> GetPlugIns() const override {
    std::vector<PluginID> out;
    for (auto& p : Application::Instance().PlugIns()) out.push_back(p.plugin->GetPluginID());
    return out;
  }
};

// Every strings*.tsv of a plug-in's resource folder, in name order.
void LoadStringTables(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> files;
  // With the error code, a missing folder gives no files instead of an exception.
  std::error_code ec;
  for (auto& e : std::filesystem::directory_iterator(dir, ec)) {
    auto name = e.path().filename().string();
    if (name.rfind("strings", 0) == 0 && e.path().extension() == ".tsv") files.push_back(e.path());
  }
  std::sort(files.begin(), files.end());
  for (auto& f : files) StringTables::Instance().LoadFile(f);
}

void DeclareHostClasses() {
  auto& om = ObjectModel::Instance();
  om.Register<SessionImpl>(kSessionImpl, kHostPluginID);
  om.Register<ServiceRegistryImpl>(kServiceRegistryImpl, kHostPluginID);
  om.Register<ObjectModelImpl>(kObjectModelImpl, kHostPluginID);
  om.Register<PlugInListImpl>(kPlugInListImpl, kHostPluginID);
  om.Register<ClassInfoImpl>(kClassInfoImpl, kHostPluginID);
  om.DeclareClass(kSessionBoss, kInvalidClass, kHostPluginID,
                  {{IID_ISESSION, kSessionImpl},
                   {IID_IK2SERVICEREGISTRY, kServiceRegistryImpl},
                   {IID_IOBJECTMODEL, kObjectModelImpl},
                   {IID_IPLUGINLIST, kPlugInListImpl}});
  // Declared without interfaces; those added to the class later are still found, since Boss::Slot
  // looks them up on demand.
  om.DeclareClass(kUtilsBoss, kInvalidClass, kHostPluginID, {});
  om.DeclareClass(kClassInfoBoss, kInvalidClass, kHostPluginID, {{IClassInfo::kDefaultIID, kClassInfoImpl}});
}

}  // namespace

Application& Application::Instance() {
  static Application app;
  return app;
}

Application::Application() {
  DeclareHostClasses();
  DeclareFontClasses();
}

// Makes the session on first use, and again after a shutdown. The pointer is borrowed: Application
// keeps the reference, so callers must not release it.
ISession* Application::GetSession() {
  if (!session_) {
    session_ = ObjectModel::Instance().CreateObject(kSessionBoss, IID_ISESSION);
  }
  return static_cast<ISession*>(session_);
}

IPMUnknown* Application::GetUtilsBoss() {
  if (!utils_) {
    Boss* b = ObjectModel::Instance().MakeBoss(kUtilsBoss, nullptr, nullptr, 0);
    // A new boss starts with a count of zero, so this is the reference utils_ owns.
    if (b) b->AddRef();
    utils_ = b;
  }
  return utils_;
}

// Compares addresses, so p must point into plugins_, as the result of FindPlugIn does; a copy of
// the entry gives an empty path.
std::filesystem::path Application::ResourceDirFor(const LoadedPlugIn* p) const {
  for (size_t i = 0; i < plugins_.size(); ++i)
    if (&plugins_[i] == p) return resourceDirs_[i];
  return {};
}

// Refused and failed plug-ins are not found. The pointer holds only until plugins_ grows or is
// cleared.
const LoadedPlugIn* Application::FindPlugIn(PluginID id) const {
  for (auto& p : plugins_)
    if (p.plugin && p.plugin->GetPluginID() == id && (p.loaded || p.problem == "not asked")) return &p;
  return nullptr;
}

void Application::AddPlugIn(PlugIn* plugin, const std::filesystem::path& resourceDir) {
  plugins_.push_back(LoadedPlugIn{plugin->GetName(), plugin, nullptr, false, "not asked"});
  resourceDirs_.push_back(resourceDir);
}

void Application::LoadPlugIns(const std::filesystem::path& pluginDir, const std::filesystem::path& resourceDir) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (auto& e : std::filesystem::directory_iterator(pluginDir, ec))
    if (e.path().extension() == ".so") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  // First every plug-in's ID and version, so each Load sees the whole list.
  for (auto& f : files) {
    LoadedPlugIn lp;
    lp.file = f.filename().string();
    // RTLD_NOW makes an unresolved function fail here, where dlerror can explain it, and not at
    // its first call. RTLD_LOCAL keeps the libraries' equally named symbols apart.
    lp.handle = dlopen(f.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lp.handle) {
      lp.problem = dlerror();
      plugins_.push_back(lp);
      resourceDirs_.push_back(resourceDir);
      continue;
    }
    using Entry = PlugIn* (*)();
    auto entry = reinterpret_cast<Entry>(dlsym(lp.handle, "GetPlugIn"));
    lp.plugin = entry ? entry() : nullptr;
    if (!lp.plugin) {
      lp.problem = "no entry point GetPlugIn";
      dlclose(lp.handle);
      lp.handle = nullptr;
    } else {
      lp.problem = "not asked";
    }
    plugins_.push_back(lp);
    resourceDirs_.push_back(resourceDir);
  }
  LoadPending();
}

void Application::LoadPending() {
  auto& om = ObjectModel::Instance();
  std::vector<PlugIn*> registered;
  for (size_t i = 0; i < plugins_.size(); ++i) {
    auto& lp = plugins_[i];
    if (!lp.plugin || lp.loaded || lp.problem != "not asked") continue;
    if (!lp.plugin->Load(GetSession())) {
      lp.problem = "refused to load";
      continue;
    }
    (void)om.TakeRefusals();
    // Refusals left from before were just discarded, so whatever turns up after these two calls
    // belongs to this plug-in.
    lp.plugin->LoadFactories(om);
    lp.plugin->DeclareResources(om);
    if (auto refused = om.TakeRefusals(); !refused.empty()) {
      Refuse(lp, refused.front());
      continue;
    }
    if (!resourceDirs_[i].empty()) LoadStringTables(resourceDirs_[i] / lp.plugin->GetName());
    lp.loaded = true;
    lp.problem.clear();
    registered.push_back(lp.plugin);
  }
  // Every interface a plug-in declares must be made by the host or some plug-in;
  // refusing one can leave another without an implementation, so look again
  // until none is left.
  InitModel(*this);
  ui::EnsureUI();
  // Suppose plug-in A uses an implementation of B, A is checked first and B is then refused. A has
  // passed this round, but the refusal sets refusedOne and the next round refuses A as well. Each
  // round but the last removes at least one plug-in, so the loop ends.
  for (bool refusedOne = !registered.empty(); refusedOne;) {
    refusedOne = false;
    for (auto& lp : plugins_) {
      if (!lp.loaded || std::find(registered.begin(), registered.end(), lp.plugin) == registered.end()) continue;
      auto missing = om.MissingImplementationsOf(lp.plugin->GetPluginID());
      if (missing.empty()) continue;
      lp.loaded = false;
      Refuse(lp, missing.front());
      std::erase(registered, lp.plugin);
      refusedOne = true;
    }
  }
  // Services once every plug-in's classes are known: a provider's boss may use
  // an implementation that a plug-in loaded later registers.
  for (PlugIn* p : registered) RegisterServices(p);
}

// Undoes a plug-in whose Load succeeded. Its problem text is no longer "not asked", so it is
// neither found nor asked again; loaded must already be false, as nothing here resets it.
void Application::Refuse(LoadedPlugIn& lp, const std::string& why) {
  lp.plugin->Unload();
  ObjectModel::Instance().RemovePlugIn(lp.plugin->GetPluginID());
  lp.problem = "refused: " + why;
  ShowSystemNotice("Plug-in not loaded", lp.plugin->GetName() + " was not loaded: " + why + ".", "OK");
}

// A provider that cannot be made is skipped. One with several IDs gets an entry for each, and they
// all lead to the same instance.
void Application::RegisterServices(PlugIn* p) {
  for (ClassID cls : p->ServiceProviderClasses()) {
    IK2ServiceProvider* sp = QueryProvider(cls);
    if (!sp) continue;
    std::vector<ServiceID> ids;
    if (sp->HasMultipleIDs()) sp->GetServiceIDs(ids);
    else ids.push_back(sp->GetServiceID());
    for (ServiceID s : ids) services_.push_back(ServiceEntry{s, cls});
    sp->Release();
  }
}

void Application::AddHostServiceProvider(ServiceID s, ClassID cls) {
  // Adding the same pair again changes nothing, so a repeated call does not list a provider twice.
  for (auto& e : hostServices_)
    if (e.service == s && e.cls == cls) return;
  hostServices_.push_back(ServiceEntry{s, cls});
}

std::vector<ClassID> Application::ProvidersOf(ServiceID s) const {
  std::vector<ClassID> out;
  for (auto& e : hostServices_)
    if (e.service == s) out.push_back(e.cls);
  for (auto& e : services_)
    if (e.service == s) out.push_back(e.cls);
  return out;
}

IK2ServiceProvider* Application::QueryProvider(ClassID cls) {
  // One instance of each provider's boss for the whole session.
  for (auto& [c, p] : providerInstances_)
    if (c == cls) {
      p->AddRef();
      return p;
    }
  auto* p = static_cast<IK2ServiceProvider*>(ObjectModel::Instance().CreateObject(cls, IID_IK2SERVICEPROVIDER));
  if (!p) return nullptr;
  // The reference from CreateObject stays with this list until ReleaseSessionObjects; the AddRef
  // below is the caller's.
  providerInstances_.emplace_back(cls, p);
  p->AddRef();
  return p;
}

void Application::Startup() {
  InitModel(*this);  // the model supplies the session workspace and closes documents at shutdown
  ui::EnsureUI();
  if (started_) return;
  started_ = true;
  for (ClassID cls : ProvidersOf(kStartupShutdownService)) {
    InterfacePtr<IK2ServiceProvider> sp(QueryProvider(cls));
    InterfacePtr<IStartupShutdownService> s(sp, IID_ISTARTUPSHUTDOWN);
    if (s) s->Startup();
  }
}

// hostServices_ is left alone, so host providers get fresh instances when next asked for, while
// plug-in services must be registered again.
void Application::ReleaseSessionObjects() {
  for (auto& [c, p] : providerInstances_) p->Release();
  providerInstances_.clear();
  services_.clear();
  if (utils_) utils_->Release();
  utils_ = nullptr;
  if (session_) session_->Release();
  session_ = nullptr;
}

void Application::Shutdown() {
  if (started_) {
    auto list = ProvidersOf(kStartupShutdownService);
    // The last started stops first, so a service can still use those started before it.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
      InterfacePtr<IK2ServiceProvider> sp(QueryProvider(*it));
      InterfacePtr<IStartupShutdownService> s(sp, IID_ISTARTUPSHUTDOWN);
      if (s) s->Shutdown();
    }
    started_ = false;
  }
  // Hooks run even if Startup never did, and before the session is released, so they can still use
  // it.
  for (auto& h : shutdownHooks_) h();
  shutdownHooks_.clear();
  // Provider instances have to go before the libraries close, because the code that destroys them
  // may live there.
  ReleaseSessionObjects();
  workspace_ = nullptr;
  appDb_ = nullptr;
  for (auto it = plugins_.rbegin(); it != plugins_.rend(); ++it) {
    // A refused plug-in was already unloaded by Refuse; only its library is left to close.
    if (it->plugin && it->loaded) {
      it->plugin->Unload();
      ObjectModel::Instance().RemovePlugIn(it->plugin->GetPluginID());
    }
    if (it->handle) dlclose(it->handle);
  }
  plugins_.clear();
  resourceDirs_.clear();
}

std::filesystem::path ResourceDirOf(PluginID plugin) {
  auto& app = Application::Instance();
  const LoadedPlugIn* p = app.FindPlugIn(plugin);
  if (!p) return {};
  std::filesystem::path base = app.ResourceDirFor(p);
  // With base res and a plug-in named Foo this gives res/Foo, the folder its string tables come
  // from. An empty base stays empty instead of becoming the relative path Foo.
  return base.empty() ? base : base / p->plugin->GetName();
}

}  // namespace host

ISession* GetExecutionContextSession() { return host::Application::Instance().GetSession(); }

IPMUnknown* host::GetUtilsBoss() { return host::Application::Instance().GetUtilsBoss(); }
