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

inline mossgate::ParamRow const kAltText{.kind = mossgate::ParamRow::kAltText};
inline mossgate::ParamRow const kIncludeText{
    .kind = mossgate::ParamRow::kBool, .key = "0xA9B00kIncludeTextOption", .on = true};
inline mossgate::ParamRow const kWhitespace{.kind = mossgate::ParamRow::kBool, .key = "0xA9B00kWhitespaceOption"};
inline mossgate::ParamRow const kHeight{
    .kind = mossgate::ParamRow::kPercentage, .key = "0xA9B00kBarcodeHeight", .defaultValue = 100};
inline mossgate::ParamRow const kInkSpread{.kind = mossgate::ParamRow::kInkSpread, .key = "0xA9B00kInkSpreadName"};
inline mossgate::ParamRow const kColor{.kind = mossgate::ParamRow::kColor};

inline mossgate::ParamRow FixedFont(double smallest, double largest) {
  return {.kind = mossgate::ParamRow::kFixedFontBlock, .minimum = smallest, .maximum = largest};
}

}  // namespace stvx
