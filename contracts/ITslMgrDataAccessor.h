#pragma once
// The session's facade of the pattern store.
#include <vector>

#include "contracts/TslMgrID.h"
#include "host/base/PMString.h"
#include "host/objects/IPMUnknown.h"

class TslMgrPatternData;

class ITslMgrDataAccessor : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITSLMGRDATAACCESSOR);
  // Every pattern name key in discovery order.
  virtual std::vector<PMString> const& GetPatternNames() const = 0;
  // The plug-in whose provider offers that pattern (the first, in registry
  // order); kInvalidPlugin for a name the store does not hold.
  virtual PluginID GetPatternPlugIn(PMString const& name) const = 0;
  // The store's pattern of that name key, or nullptr.
  virtual TslMgrPatternData const* GetPattern(PMString const& name) const = 0;
  // Makes sure the store exists.
  virtual void InitializeData() = 0;
  // Asks every provider again.
  virtual void InitializePatterns() = 0;
};
