#pragma once
// What the rows of the linear patterns share: the start of every template and
// the parameters that most patterns carry.
#include <initializer_list>
#include <vector>

#include "BarcodePatternRow.h"
#include "CBarcodePatternProvider.h"

namespace stvx {

// The header, the font resources line and the renderer, then the pieces of the symbol.
inline std::vector<mossgate::TemplatePiece> Linear(std::initializer_list<mossgate::TemplatePiece> pieces) {
  using P = CBarcodePatternProvider;
  std::vector<mossgate::TemplatePiece> all{mossgate::ProviderText(&P::m_Header),
                                           mossgate::Literal("barcodeDocumentNeededResources1Placeholder\n"),
                                           mossgate::ProviderText(&P::m_RenLinear)};
  all.insert(all.end(), pieces);
  return all;
}

inline mossgate::BarcodeParamRow const kAltText{.kind = mossgate::BarcodeParamRow::kAltText};
inline mossgate::BarcodeParamRow const kIncludeText{
    .kind = mossgate::BarcodeParamRow::kBool, .key = "0xA9B00kIncludeTextOption", .on = true};
inline mossgate::BarcodeParamRow const kWhitespace{.kind = mossgate::BarcodeParamRow::kBool,
                                                   .key = "0xA9B00kWhitespaceOption"};
inline mossgate::BarcodeParamRow const kHeight{
    .kind = mossgate::BarcodeParamRow::kPercentage, .key = "0xA9B00kBarcodeHeight", .defaultValue = 100};
inline mossgate::BarcodeParamRow const kInkSpread{.kind = mossgate::BarcodeParamRow::kInkSpread,
                                                  .key = "0xA9B00kInkSpreadName"};
inline mossgate::BarcodeParamRow const kColor{.kind = mossgate::BarcodeParamRow::kColor};

inline mossgate::BarcodeParamRow FixedFont(double smallest, double largest) {
  return {.kind = mossgate::BarcodeParamRow::kFixedFontBlock, .minimum = smallest, .maximum = largest};
}

}  // namespace stvx
