#include "Catalogue.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "HostSession.h"
#include "ITslMgrDataAccessor.h"
#include "ITslMgrPatternProvider.h"
#include "TslMgrPatternData.h"
#include "host/objects/Application.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/InterfacePtr.h"

namespace tessaly {

namespace {

struct Entry {
  std::string key, name, plugin;
};

// Each pattern key with the plug-in whose provider offers it first, in registry
// order; every provider is asked once.
std::map<std::string, std::string> ProvidingPlugIns() {
  std::map<std::string, std::string> owners;
  InterfacePtr<IK2ServiceRegistry> registry(GetExecutionContextSession(), IID_IK2SERVICEREGISTRY);
  InterfacePtr<IObjectModel> om(GetExecutionContextSession(), IID_IOBJECTMODEL);
  InterfacePtr<IPlugInList> list(GetExecutionContextSession(), IID_IPLUGINLIST);
  if (!registry || !om || !list) return owners;
  for (int32 i = 0; i < registry->GetServiceProviderCount(kTslMgrPatternProviderService); ++i) {
    InterfacePtr<IK2ServiceProvider> sp(registry->QueryNthServiceProvider(kTslMgrPatternProviderService, i));
    InterfacePtr<ITslMgrPatternProvider> provider(sp, IID_ITSLMGRPATTERNPROVIDER);
    if (!provider) break;
    InterfacePtr<IClassInfo> info(om->QueryClassInfo(GetClass(sp)));
    PluginID id = info ? om->GetPlugIn(info->GetImplementation(IID_ITSLMGRPATTERNPROVIDER)) : kInvalidPlugin;
    std::string plugin = list->GetPlugInName(id).GetUTF8String();
    for (const auto& p : provider->GetPatterns()) owners.emplace(p.GetName()->GetUTF8String(), plugin);
  }
  return owners;
}

}  // namespace

int ListPatterns() {
  HostSession session;
  InterfacePtr<ITslMgrDataAccessor> accessor(GetExecutionContextSession(), IID_ITSLMGRDATAACCESSOR);
  if (!accessor) {
    std::fprintf(stderr, "tessaly: the core plug-in is not loaded\n");
    return 1;
  }
  std::map<std::string, std::string> owners = ProvidingPlugIns();
  std::vector<Entry> entries;
  for (const PMString& key : accessor->GetPatternNames()) {
    if (std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.key == key.GetUTF8String(); }))
      continue;  // a name offered twice is one pattern
    PMString name(key);
    name.Translate();
    entries.push_back({key.GetUTF8String(), name.GetUTF8String(), owners[key.GetUTF8String()]});
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
  for (const auto& e : entries) std::printf("%s\t%s\t%s\n", e.key.c_str(), e.name.c_str(), e.plugin.c_str());
  return 0;
}

}  // namespace tessaly
