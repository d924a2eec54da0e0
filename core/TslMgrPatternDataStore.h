#pragma once
// The one pattern store of the process: copies of every provider's patterns,
// their names in discovery order and the providers' modifiers.
#include <map>
#include <memory>
#include <vector>

#include "contracts/PatternModifierInterface.h"
#include "values/TslMgrPatternData.h"

class IK2ServiceProvider;
class UIDRef;

class TslMgrPatternDataStore {
 public:
  virtual ~TslMgrPatternDataStore() = default;

  // The store; the first call creates and fills it.
  static TslMgrPatternDataStore* Instance();
  static void InitSingleton();

  // Scans every registered pattern provider again, from empty.
  void InitializePatterns();
  bool ShouldLoadThesePatterns(const IK2ServiceProvider* provider) const;

  const TslMgrPatternData* GetPattern(const PMString& name) const;
  const std::vector<PMString>& GetPatternNames() const { return names_; }
  // The plug-in whose provider gave the store that pattern; kInvalidPlugin for none.
  PluginID GetPatternPlugIn(const PMString& name) const;
  [[nodiscard]] ErrorCode ModifyPatternInStore(TslMgrPatternData* pattern, const UIDRef& frame, short reset) const;

 private:
  // The scan itself; refusals of too old providers are collected, not shown, so
  // no alert runs while the store lock or the once-only creation is held.
  void ScanProviders(std::vector<PMString>* refusals);
  bool CheckVersion(const IK2ServiceProvider* provider, PMString* alert) const;
  static void ShowRefusals(const std::vector<PMString>& refusals);

  std::map<PMString, TslMgrPatternData> patterns_;
  std::vector<PMString> names_;
  std::map<PMString, PluginID> plugins_;
  std::map<PMString, PatternModifierInterface*> modifiers_;

  static std::unique_ptr<TslMgrPatternDataStore> m_PatternCacheSingleInstance;
  static std::vector<PMString> creationRefusals_;
};
