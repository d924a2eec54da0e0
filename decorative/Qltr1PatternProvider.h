#pragma once
// The decorative provider: a fixed catalogue of thirteen fills, built on the
// first request and kept; the fills need no modifier.
#include <map>
#include <vector>

#include "ITslMgrPatternProvider.h"
#include "host/objects/CPMUnknown.h"

class Qltr1PatternProvider : public CPMUnknown<ITslMgrPatternProvider> {
 public:
  explicit Qltr1PatternProvider(IPMUnknown* boss);
  ~Qltr1PatternProvider() override;

  std::vector<TslMgrPatternData> const& GetPatterns() override;
  // Always empty.
  std::map<PMString, PatternModifierInterface*> GetPatternNameModifierMap() const override;

 private:
  void fillPatternVector();

  std::vector<TslMgrPatternData> m_Patterns;
  std::map<PMString, PatternModifierInterface*> m_ModifierMap;
};
