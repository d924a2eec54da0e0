#pragma once
// The two-dimensional barcode provider: the catalogue of matrix, stacked and
// composite barcode patterns and the map from each pattern name key to the
// modifier that finishes it.
#include <map>
#include <string>
#include <vector>

#include "CBarcodePatternProvider.h"

namespace stvx2d {
struct SymbolRow;
}

class Stvx2DPatternProvider : public CBarcodePatternProvider {
 public:
  explicit Stvx2DPatternProvider(IPMUnknown* boss);
  ~Stvx2DPatternProvider() override;

  // Rebuilt on every call, so it follows the current fonts.
  std::vector<TslMgrPatternData> const& GetPatterns() override;
  // The class-wide modifiers; the caller never frees them.
  std::map<PMString, PatternModifierInterface*> GetPatternNameModifierMap() const override;

  // Builders of the matrix and stacked symbols.
  TslMgrPatternData getPDF417() const;
  TslMgrPatternData getMicroPDF417() const;
  TslMgrPatternData getDataMatrix() const;
  TslMgrPatternData getQRCode() const;
  TslMgrPatternData getAztecCode() const;
  TslMgrPatternData getMaxiCode() const;
  TslMgrPatternData getCode1() const;

 private:
  static void initModifierMap();
  // A pattern from its row: template pieces, then the numbered parameters
  // and the colour after them.
  TslMgrPatternData BuildSymbol(stvx2d::SymbolRow const& row) const;

  std::vector<TslMgrPatternData> m_Patterns;

  static std::map<PMString, PatternModifierInterface*> m_ModifierMap;
};
