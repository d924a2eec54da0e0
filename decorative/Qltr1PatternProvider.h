#pragma once
// The decorative provider: a fixed catalogue of thirteen fills, built on the
// first request and kept. Their modifiers change no PostScript: they refuse,
// before anything is drawn, values the drawing could not finish on the frame.
#include <map>
#include <memory>
#include <vector>

#include "contracts/ITslMgrPatternProvider.h"
#include "host/objects/CPMUnknown.h"

class Qltr1PatternProvider : public CPMUnknown<ITslMgrPatternProvider> {
 public:
  explicit Qltr1PatternProvider(IPMUnknown* boss);
  ~Qltr1PatternProvider() override;

  std::vector<TslMgrPatternData> const& GetPatterns() override;
  // One drawing check per fill that has a load rule.
  std::map<PMString, PatternModifierInterface*> GetPatternNameModifierMap() const override;

 private:
  void fillPatternVector();

  std::vector<TslMgrPatternData> m_Patterns;
  std::map<PMString, PatternModifierInterface*> m_ModifierMap;
  std::vector<std::unique_ptr<PatternModifierInterface>> m_Checks;
};
