// The session's facade of the pattern store.
#include "contracts/ITslMgrDataAccessor.h"
#include "contracts/TslMgrID.h"
#include "core/TslMgrPatternDataStore.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/PlugIn.h"

// Keeps no state: each call goes to the shared store, so users of this interface see the same
// patterns as core code that calls the store directly.
class TslMgrDataAccessor : public CPMUnknown<ITslMgrDataAccessor> {
 public:
  explicit TslMgrDataAccessor(IPMUnknown* boss) : CPMUnknown<ITslMgrDataAccessor>(boss) {}
  const std::vector<PMString>& GetPatternNames() const override {
    return TslMgrPatternDataStore::Instance()->GetPatternNames();
  }
  PluginID GetPatternPlugIn(const PMString& name) const override {
    return TslMgrPatternDataStore::Instance()->GetPatternPlugIn(name);
  }
  // Null has to be expected for a name the store does not have.
  const TslMgrPatternData* GetPattern(const PMString& name) const override {
    return TslMgrPatternDataStore::Instance()->GetPattern(name);
  }
  // Only asks for the store instance; InitializePatterns is the call that makes the store ask the
  // providers again.
  void InitializeData() override { TslMgrPatternDataStore::Instance(); }
  void InitializePatterns() override { TslMgrPatternDataStore::Instance()->InitializePatterns(); }
};

REGISTER_PMINTERFACE(TslMgrDataAccessor, kTslMgrDataAccessorImpl);
