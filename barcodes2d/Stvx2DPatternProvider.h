#pragma once
// The two-dimensional barcode provider: the catalogue of matrix, stacked and
// composite barcode patterns and the map from each pattern name key to the
// modifier that finishes it.
#include <map>
#include <string>
#include <vector>

#include "CBarcodePatternProvider.h"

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

  std::vector<TslMgrPatternData> m_Patterns;

  static std::map<PMString, PatternModifierInterface*> m_ModifierMap;
};
