#pragma once
// The linear barcode provider: the catalogue of linear barcode patterns and
// the map from each pattern name key to the modifier that finishes it.
#include <map>
#include <string>
#include <vector>

#include "CBarcodePatternProvider.h"

class StvxPatternProvider : public CBarcodePatternProvider {
 public:
  explicit StvxPatternProvider(IPMUnknown* boss);
  ~StvxPatternProvider() override;

  // Rebuilt on every call, so it follows the current fonts and options.
  std::vector<TslMgrPatternData> const& GetPatterns() override;
  // The class-wide modifiers; the caller never frees them.
  std::map<PMString, PatternModifierInterface*> GetPatternNameModifierMap() const override;

  // Builders, in catalogue order.
  TslMgrPatternData GetEan13Pattern() const;
  TslMgrPatternData GetEan8Pattern() const;
  TslMgrPatternData GetEan2Pattern() const;
  TslMgrPatternData GetEan5Pattern() const;
  TslMgrPatternData GetUPCEPattern() const;
  TslMgrPatternData GetUPCAPattern() const;

 private:
  void InitISBNBrackets();
  static void InitModifierMap();

  std::string m_ISBNBracketOpen;
  std::string m_ISBNBracketClose;
  std::vector<TslMgrPatternData> m_Patterns;

  static std::map<PMString, PatternModifierInterface*> m_modifierMap;
};
