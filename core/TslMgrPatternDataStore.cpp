/*
 * Gathers the patterns of the registered providers into one process-wide store and answers lookups
 * by pattern name. The first call to Instance creates the store and scans the providers;
 * InitializePatterns repeats the scan on demand. A scan only collects the alerts for refused
 * providers, and its caller shows them once the scan is over. Modifiers found in the same scan are
 * later applied to single patterns by ModifyPatternInStore.
 */
#include "core/TslMgrPatternDataStore.h"

#include <boost/thread/mutex.hpp>
#include <boost/thread/once.hpp>

#include "contracts/ITslMgrPatternProvider.h"
#include "contracts/TslMgrID.h"
#include "core/TslMgrRefusedRelease.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/InterfacePtr.h"
#include "host/objects/Utils.h"
#include "host/ui/CAlert.h"

std::unique_ptr<TslMgrPatternDataStore> TslMgrPatternDataStore::m_PatternCacheSingleInstance;
// Carries the alerts of the first scan out of InitSingleton, which has no caller of its own to
// return them to.
std::vector<PMString> TslMgrPatternDataStore::creationRefusals_;

namespace {
boost::mutex ts_PatternCache_Mutex;
boost::once_flag ts_CacheOnceFlag = BOOST_ONCE_INIT;

// Providers of these releases are skipped, with the alert of that key.
struct RefusedProvider {
  TslMgrRefusedRelease release;
  const char* alertKey;
};
constexpr RefusedProvider kRefusedProviders[] = {
    {{kQltr1PluginID, 1, 2}, "0xA9B00kIncompatibleQuiltraVersionStringKey"},
    {{kOldBarcodePluginID, 1, 0}, "0xA9B00kIncompatibleBarcodeVersionStringKey"},
};
}  // namespace

TslMgrPatternDataStore* TslMgrPatternDataStore::Instance() {
  boost::call_once(ts_CacheOnceFlag, &TslMgrPatternDataStore::InitSingleton);
  // Shown only after call_once has returned, since an alert that led back into Instance during
  // creation would wait on itself. The swap empties the shared list first, so such a nested call
  // does not show the same alerts again.
  if (!creationRefusals_.empty()) {
    std::vector<PMString> refusals;
    refusals.swap(creationRefusals_);
    ShowRefusals(refusals);
  }
  return m_PatternCacheSingleInstance.get();
}

void TslMgrPatternDataStore::InitSingleton() {
  auto* store = new TslMgrPatternDataStore;
  store->ScanProviders(&creationRefusals_);
  // Published only after the scan, so the pointer stays null until the store is filled.
  m_PatternCacheSingleInstance.reset(store);
}

void TslMgrPatternDataStore::ShowRefusals(const std::vector<PMString>& refusals) {
  for (const auto& alert : refusals) CAlert::ErrorAlert(alert);
}

// Refuses only on a positive match with the table; if the session, object model or class info
// cannot be reached, the provider is accepted.
bool TslMgrPatternDataStore::CheckVersion(const IK2ServiceProvider* provider, PMString* alert) const {
  ISession* session = GetExecutionContextSession();
  if (!session) return true;
  InterfacePtr<IObjectModel> om(session, IID_IOBJECTMODEL);
  if (!om) return true;
  InterfacePtr<IClassInfo> info(om->QueryClassInfo(::GetClass(provider)));
  if (!info) return true;
  PluginID plugin = om->GetPlugIn(info->GetImplementation(IID_IK2SERVICEPROVIDER));
  for (const RefusedProvider& refused : kRefusedProviders) {
    if (refused.release.plugin != plugin || !IsRefusedRelease(session, refused.release)) continue;
    if (alert) *alert = PMString(refused.alertKey);
    return false;
  }
  return true;
}

namespace {

// The plug-in that implements a provider's pattern list.
PluginID ProvidingPlugIn(const IK2ServiceProvider* provider) {
  ISession* session = GetExecutionContextSession();
  InterfacePtr<IObjectModel> om(session, IID_IOBJECTMODEL);
  if (!om) return kInvalidPlugin;
  InterfacePtr<IClassInfo> info(om->QueryClassInfo(::GetClass(provider)));
  // Looks up the pattern interface, not the service interface CheckVersion uses, as one boss may
  // take the two from different plug-ins.
  return info ? om->GetPlugIn(info->GetImplementation(IID_ITSLMGRPATTERNPROVIDER)) : kInvalidPlugin;
}

}  // namespace

bool TslMgrPatternDataStore::ShouldLoadThesePatterns(const IK2ServiceProvider* provider) const {
  PMString alert;
  if (CheckVersion(provider, &alert)) return true;
  CAlert::ErrorAlert(alert);
  return false;
}

void TslMgrPatternDataStore::InitializePatterns() {
  std::vector<PMString> refusals;
  ScanProviders(&refusals);
  ShowRefusals(refusals);
}

void TslMgrPatternDataStore::ScanProviders(std::vector<PMString>* refusals) {
  {
    // The mutex is not recursive, so no alert is shown while it is held.
    boost::mutex::scoped_lock lock(ts_PatternCache_Mutex);
    modifiers_.clear();
    patterns_.clear();
    names_.clear();
    plugins_.clear();
    ISession* session = GetExecutionContextSession();
    InterfacePtr<IK2ServiceRegistry> registry(session, IID_IK2SERVICEREGISTRY);
    if (registry) {
      int32 count = registry->GetServiceProviderCount(kTslMgrPatternProviderService);
      for (int32 i = 0; i < count; ++i) {
        InterfacePtr<IK2ServiceProvider> sp(registry->QueryNthServiceProvider(kTslMgrPatternProviderService, i));
        if (!sp) break;
        PMString alert;
        if (!CheckVersion(sp, &alert)) {
          refusals->push_back(alert);
          // A refused provider is passed over and the scan goes on, whereas a null one ends it.
          continue;
        }
        InterfacePtr<ITslMgrPatternProvider> provider(sp, IID_ITSLMGRPATTERNPROVIDER);
        if (!provider) break;
        const PluginID plugin = ProvidingPlugIn(sp);
        std::vector<TslMgrPatternData> list = provider->GetPatterns();
        for (const auto& pattern : list) {
          const PMString& name = *pattern.GetName();
          patterns_.emplace(name, pattern);  // the first provider of a name keeps it
          // Same first-wins rule as the patterns, so the plug-in recorded is the one whose pattern
          // was kept.
          plugins_.emplace(name, plugin);
          names_.push_back(name);
        }
        for (const auto& [name, modifier] : provider->GetPatternNameModifierMap()) modifiers_.emplace(name, modifier);
      }
    }
  }
}

PluginID TslMgrPatternDataStore::GetPatternPlugIn(const PMString& name) const {
  auto it = plugins_.find(name);
  return it == plugins_.end() ? kInvalidPlugin : it->second;
}

const TslMgrPatternData* TslMgrPatternDataStore::GetPattern(const PMString& name) const {
  auto it = patterns_.find(name);
  // Points into the map itself: the next scan clears it, so do not keep the pointer across
  // InitializePatterns.
  return it == patterns_.end() ? nullptr : &it->second;
}

ErrorCode TslMgrPatternDataStore::ModifyPatternInStore(TslMgrPatternData* pattern, const UIDRef& frame,
                                                       short reset) const {
  if (!pattern) return kSuccess;
  auto it = modifiers_.find(*pattern->GetName());
  // Having no modifier is the ordinary case and counts as success, with the pattern unchanged.
  if (it == modifiers_.end() || !it->second) return kSuccess;
  if (reset == 1) it->second->Reset();
  ErrorCode result = it->second->ModifyPattern(*pattern, frame);
  if (result != kSuccess) return result;
  // Reached only when ModifyPattern succeeded; its own result becomes the answer.
  return it->second->PostModify(*pattern);
}
