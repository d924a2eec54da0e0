#pragma once
// The two-dimensional barcode provider: the catalogue of matrix, stacked and
// composite barcode patterns and the map from each pattern name key to the
// modifier that finishes it.
#include <map>
#include <string>
#include <vector>

#include "barcodebase/CBarcodePatternProvider.h"
#include "barcodes2d/Stvx2DGS1Data.h"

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

  // Builders of the GS1 symbols.
  TslMgrPatternData getGS1DatabarOmnidirectional() const;
  TslMgrPatternData getGS1DatabarExpanded() const;
  TslMgrPatternData getGS1DatabarExpandedStacked() const;
  TslMgrPatternData getGS1DatabarOmniComposite() const;
  TslMgrPatternData getGS1DatabarStackedComposite() const;
  TslMgrPatternData getGS1DatabarTruncatedComposite() const;
  TslMgrPatternData getGS1DatabarLimitedComposite() const;
  TslMgrPatternData getGS1DatabarExpandedComposite() const;
  TslMgrPatternData getGS1DatabarExpandedStackedComposite() const;
  TslMgrPatternData getGS1_128Composite() const;
  TslMgrPatternData getGS1DataMatrixComposite() const;
  TslMgrPatternData getEAN13Composite() const;
  TslMgrPatternData getEAN8Composite() const;
  TslMgrPatternData getUPCAComposite() const;
  TslMgrPatternData getUPCEComposite() const;

  // The common builder of the DataBar and GS1-128 composites: the encoders'
  // sections in order, the encoder that draws, the name keys, the data's
  // default, its rule and GS1 form, and whether the symbol takes segments.
  TslMgrPatternData getGS1CompositePattern(std::vector<std::string> const& encoders, std::string const& encoder,
                                           PMString const& patternName, PMString const& dataParamName,
                                           PMString const& defaultData, std::string const& dataRule,
                                           stvx2d::GS1Form form, short withSegments) const;

 private:
  static void initModifierMap();

  std::vector<TslMgrPatternData> m_Patterns;

  static std::map<PMString, PatternModifierInterface*> m_ModifierMap;
};
