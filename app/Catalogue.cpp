#include "app/Catalogue.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "app/HostSession.h"
#include "contracts/ITslMgrDataAccessor.h"
#include "host/objects/Application.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/InterfacePtr.h"

namespace tessaly {

namespace {

struct Entry {
  std::string key, name, plugin;
};

}  // namespace

int ListPatterns() {
  HostSession session;
  InterfacePtr<ITslMgrDataAccessor> accessor(GetExecutionContextSession(), IID_ITSLMGRDATAACCESSOR);
  if (!accessor) {
    std::fprintf(stderr, "tessaly: the core plug-in is not loaded\n");
    return 1;
  }
  // The store knows which plug-in gave it each pattern: asking the providers
  // again would build every pattern a second time.
  InterfacePtr<IPlugInList> plugins(GetExecutionContextSession(), IID_IPLUGINLIST);
  std::vector<Entry> entries;
  for (const PMString& key : accessor->GetPatternNames()) {
    if (std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.key == key.GetUTF8String(); }))
      continue;  // a name offered twice is one pattern
    PMString name(key);
    name.Translate();
    std::string plugin = plugins ? plugins->GetPlugInName(accessor->GetPatternPlugIn(key)).GetUTF8String() : "";
    entries.push_back({key.GetUTF8String(), name.GetUTF8String(), plugin});
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
  for (const auto& e : entries) std::printf("%s\t%s\t%s\n", e.key.c_str(), e.name.c_str(), e.plugin.c_str());
  return 0;
}

}  // namespace tessaly
