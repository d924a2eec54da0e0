#pragma once
// The pattern-provider contract: every provider's boss carries it, registered
// under the service kTslMgrPatternProviderService.
#include <map>
#include <vector>

#include "contracts/TslMgrID.h"
#include "values/TslMgrPatternData.h"
#include "host/objects/IPMUnknown.h"

class PatternModifierInterface;

class ITslMgrPatternProvider : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITSLMGRPATTERNPROVIDER);
  // The provider's complete pattern list, in listing order. The vector belongs
  // to the provider and stays valid until the call returns.
  virtual std::vector<TslMgrPatternData> const& GetPatterns() = 0;
  // Pattern name key -> the modifier that finishes that pattern; may be empty.
  virtual std::map<PMString, PatternModifierInterface*> GetPatternNameModifierMap() const = 0;
};
