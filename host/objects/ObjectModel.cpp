/*
 * Keeps the registries of implementation factories, class declarations and add-ins, and builds
 * bosses from them. Registration fills the maps and notes refused IDs as text for TakeRefusals. A
 * lookup goes through InterfacesOf, which merges a class with its add-ins and parents; MakeBoss
 * turns that merged list into slots, and Create runs the factory that fills a slot. RemovePlugIn
 * takes a plug-in's entries out of the maps again.
 */
#include "host/objects/ObjectModel.h"

#include <cstdio>
#include <utility>

#include "host/objects/Boss.h"

namespace host {

namespace {
std::string Hex(uint32 v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%X", v);
  return buf;
}
}  // namespace

void CreateImplementation(ImplementationID id, IPMUnknown* boss, ImplSlot& slot) {
  ObjectModel::Instance().Create(id, boss, slot);
}

// A declared interface whose implementation has no factory gives kInvalidImpl, the same answer as
// an interface the class lacks.
ImplementationID LookUpImplementation(ClassID cls, PMIID iid) {
  const ObjectModel& om = ObjectModel::Instance();
  ImplementationID impl = om.GetImplementation(cls, iid);
  return om.HasImplementation(impl) ? impl : kInvalidImpl;
}

ObjectModel& ObjectModel::Instance() {
  static ObjectModel om;
  return om;
}

void ObjectModel::RegisterImplementation(ImplementationID id, PluginID owner, ImplFactory f) {
  auto [it, added] = factories_.try_emplace(id, Factory{f, owner});
  if (added || (it->second.owner == owner && it->second.make == f)) return;  // the host declares again on restart
  refusals_.push_back("implementation ID " + Hex(id.Get()) + " is already registered by plug-in " +
                      Hex(it->second.owner.Get()));
}

void ObjectModel::DeclareClass(ClassID cls, ClassID parent, PluginID owner,
                               std::vector<std::pair<PMIID, ImplementationID>> interfaces) {
  auto it = classes_.find(cls);
  if (it != classes_.end() && it->second.owner != owner) {
    refusals_.push_back("class ID " + Hex(cls.Get()) + " is already declared by plug-in " +
                        Hex(it->second.owner.Get()));
    return;
  }
  // A repeat by the same owner replaces the whole declaration, parent and interface list included.
  // Add-ins are kept in their own map and stay.
  classes_[cls] = ClassDecl{cls, parent, owner, std::move(interfaces)};
}

std::vector<std::string> ObjectModel::TakeRefusals() { return std::exchange(refusals_, {}); }

std::vector<std::string> ObjectModel::MissingImplementationsOf(PluginID owner) const {
  std::vector<std::string> out;
  auto check = [&](ClassID cls, PMIID iid, ImplementationID impl) {
    // An entry with an invalid implementation ID is not reported. InterfacesOf still lets such an
    // entry take its IID, so it hides an implementation the parent has.
    if (impl.IsValid() && !HasImplementation(impl))
      out.push_back("interface " + Hex(iid.Get()) + " of class " + Hex(cls.Get()) + " needs implementation ID " +
                    Hex(impl.Get()) + ", which no plug-in registers");
  };
  for (auto& [cls, decl] : classes_)
    if (decl.owner == owner)
      for (auto& [iid, impl] : decl.interfaces) check(cls, iid, impl);
  for (auto& [cls, list] : addIns_)
    for (auto& a : list)
      if (a.owner == owner) check(cls, a.iid, a.impl);
  return out;
}

void ObjectModel::AddInToClass(ClassID cls, PMIID iid, ImplementationID impl, PluginID owner) {
  // The class need not be declared yet, so an add-in may be registered before its class. The order
  // in this list decides which add-in wins.
  addIns_[cls].push_back(AddIn{iid, impl, owner});
}

// Example: class C lists interface 1, an add-in to C supplies 1 and 2, and parent P lists 2 and 3.
// The result takes 1 from C, 2 from the add-in and 3 from P.
std::vector<std::pair<PMIID, ImplementationID>> ObjectModel::InterfacesOf(ClassID cls) const {
  std::vector<std::pair<PMIID, ImplementationID>> out;
  auto add = [&out](PMIID iid, ImplementationID impl) {
    // The first entry for an IID stays and later ones are dropped, so the order of the calls below
    // is the order of precedence.
    for (auto& e : out)
      if (e.first == iid) return;
    out.emplace_back(iid, impl);
  };
  // Own interfaces first, then add-ins, then those of the parents.
  for (int depth = 0; cls.IsValid() && depth < 32; ++depth) {
    // The walk visits at most 32 classes, so a parent chain that loops back on itself still ends.
    auto it = classes_.find(cls);
    if (it != classes_.end())
      for (auto& [iid, impl] : it->second.interfaces) add(iid, impl);
    auto ad = addIns_.find(cls);
    if (ad != addIns_.end())  // the add-in registered last wins
      for (auto a = ad->second.rbegin(); a != ad->second.rend(); ++a) add(a->iid, a->impl);
    if (it == classes_.end()) break;
    cls = it->second.parent;
  }
  return out;
}

ImplementationID ObjectModel::GetImplementation(ClassID cls, PMIID iid) const {
  for (auto& [i, impl] : InterfacesOf(cls))
    if (i == iid) return impl;
  return kInvalidImpl;
}

PluginID ObjectModel::GetPlugInOf(ImplementationID impl) const {
  auto it = factories_.find(impl);
  return it == factories_.end() ? kInvalidPlugin : it->second.owner;
}

Boss* ObjectModel::MakeBoss(ClassID cls, ObjectStore* store, IDataBase* db, UID uid) const {
  if (!HasClass(cls)) return nullptr;
  std::vector<ImplSlot> slots;
  for (auto& [iid, impl] : InterfacesOf(cls))
    if (factories_.count(impl)) slots.push_back(ImplSlot{iid, impl});  // plug-ins that lack one were refused
  return new Boss(cls, std::move(slots), store, db, uid);
}

IPMUnknown* ObjectModel::CreateObject(ClassID cls, PMIID iid) const {
  Boss* b = MakeBoss(cls, nullptr, nullptr, 0);
  if (!b) return nullptr;
  // Taken before the query, so the Release below has its matching reference whether or not the
  // class has the interface.
  b->AddRef();
  IPMUnknown* p = b->QueryInterface(iid);
  b->Release();  // the boss lives on through p, or goes now
  return p;
}

// An ID without a factory leaves the slot as it was.
void ObjectModel::Create(ImplementationID id, IPMUnknown* boss, ImplSlot& slot) const {
  auto it = factories_.find(id);
  if (it != factories_.end()) it->second.make(boss, slot);
}

void ObjectModel::RemovePlugIn(PluginID owner) {
  // erase returns the next entry, so the loop steps on by itself only past entries it keeps.
  for (auto it = factories_.begin(); it != factories_.end();)
    it = it->second.owner == owner ? factories_.erase(it) : std::next(it);
  for (auto it = classes_.begin(); it != classes_.end();)
    it = it->second.owner == owner ? classes_.erase(it) : std::next(it);
  // Add-ins that other plug-ins made to a class erased above stay, and apply again once that class
  // is declared anew.
  for (auto& [cls, list] : addIns_)
    std::erase_if(list, [owner](const AddIn& a) { return a.owner == owner; });
}

}  // namespace host
