#pragma once
// The object model: implementation factories by ID, classes (bosses) as lists
// of interface -> implementation, interfaces that plug-ins add to classes of
// others, and the owner plug-in of every implementation.
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "host/objects/IPMUnknown.h"
#include "host/objects/Persistent.h"

class IDataBase;
using UID = uint32;

namespace host {

class Boss;
class ObjectStore;

// One interface of a boss: the implementation a factory made for it.
struct ImplSlot {
  PMIID iid;
  ImplementationID impl;
  IPMUnknown* instance = nullptr;
  Persistent* persistent = nullptr;
  void (*destroy)(IPMUnknown*) = nullptr;
  bool read = false;
};

using ImplFactory = void (*)(IPMUnknown* boss, ImplSlot& slot);

struct ClassDecl {
  ClassID cls;
  ClassID parent;  // kInvalidClass for none
  PluginID owner;
  std::vector<std::pair<PMIID, ImplementationID>> interfaces;
};

template <class Impl>
void MakeImpl(IPMUnknown* boss, ImplSlot& slot) {
  Impl* p = new Impl(boss);
  slot.instance = static_cast<IPMUnknown*>(p);
  if constexpr (std::is_base_of_v<Persistent, Impl>) slot.persistent = static_cast<Persistent*>(p);
  slot.destroy = [](IPMUnknown* q) { delete static_cast<Impl*>(q); };
}

class HOST_API ObjectModel {
 public:
  static ObjectModel& Instance();

  // An ID that another plug-in registered, or that one plug-in registers with a
  // second factory, keeps its first registration; the refusal is noted (TakeRefusals).
  void RegisterImplementation(ImplementationID id, PluginID owner, ImplFactory f);
  template <class Impl>
  void Register(ImplementationID id, PluginID owner) { RegisterImplementation(id, owner, &MakeImpl<Impl>); }

  // A class; interfaces of the parent are inherited unless the class lists the same IID.
  // A class ID that another plug-in declared keeps its first declaration; the refusal is noted.
  void DeclareClass(ClassID cls, ClassID parent, PluginID owner,
                    std::vector<std::pair<PMIID, ImplementationID>> interfaces);
  // The registrations refused since the last call, one sentence each naming the ID.
  std::vector<std::string> TakeRefusals();
  // The interfaces of the classes and add-ins of a plug-in whose implementation
  // no plug-in registers, one sentence each naming the IDs.
  std::vector<std::string> MissingImplementationsOf(PluginID owner) const;
  // An interface one plug-in adds to a class of the host or of another plug-in.
  // When two add the same interface, the one added last is used.
  void AddInToClass(ClassID cls, PMIID iid, ImplementationID impl, PluginID owner);

  bool HasClass(ClassID cls) const { return classes_.count(cls) != 0; }
  // The implementation a class has for an interface, inherited ones included.
  ImplementationID GetImplementation(ClassID cls, PMIID iid) const;
  std::vector<std::pair<PMIID, ImplementationID>> InterfacesOf(ClassID cls) const;
  // Which plug-in supplies an implementation (kInvalidPlugin when unknown).
  PluginID GetPlugInOf(ImplementationID impl) const;
  bool HasImplementation(ImplementationID impl) const { return factories_.count(impl) != 0; }

  // A new object of a class outside any database; nullptr for an unknown class
  // or one without that interface.
  IPMUnknown* CreateObject(ClassID cls, PMIID iid) const;
  // A boss for a database (the database owns it).
  Boss* MakeBoss(ClassID cls, ObjectStore* store, IDataBase* db, UID uid) const;

  // Everything one plug-in registered goes when it unloads.
  void RemovePlugIn(PluginID owner);

  void Create(ImplementationID id, IPMUnknown* boss, ImplSlot& slot) const;

 private:
  struct Factory { ImplFactory make; PluginID owner; };
  struct AddIn { PMIID iid; ImplementationID impl; PluginID owner; };
  std::map<ImplementationID, Factory> factories_;
  std::map<ClassID, ClassDecl> classes_;
  std::map<ClassID, std::vector<AddIn>> addIns_;
  std::vector<std::string> refusals_;
};

}  // namespace host

// A new object of a class, queried for an interface.
template <class T>
T* CreateObject2(ClassID cls, PMIID iid = T::kDefaultIID) {
  return static_cast<T*>(host::ObjectModel::Instance().CreateObject(cls, iid));
}
inline IPMUnknown* CreateObject(ClassID cls, PMIID iid) { return host::ObjectModel::Instance().CreateObject(cls, iid); }
