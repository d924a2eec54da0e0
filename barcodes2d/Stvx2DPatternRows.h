#pragma once
// What the rows of the two-dimensional patterns share: the template around
// the call head and the parameters that several patterns carry.
#include <initializer_list>
#include <vector>

#include "barcodebase/BarcodePatternRow.h"
#include "barcodebase/CBarcodePatternProvider.h"

namespace stvx2d {

// The library pieces (header, renderers, encoders), the call head with the
// data as a hexadecimal string (filled by the modifier), the option run that
// follows it, and the resource call.
inline std::vector<mossgate::TemplatePiece> Matrix(std::initializer_list<mossgate::TemplatePiece> library,
                                                   std::initializer_list<mossgate::TemplatePiece> options) {
  std::vector<mossgate::TemplatePiece> pieces(library);
  pieces.push_back(mossgate::Literal("translateXplaceholder translateYplaceholder moveto <~!~1> /opts << "));
  pieces.insert(pieces.end(), options);
  pieces.push_back(mossgate::ProviderText(&CBarcodePatternProvider::m_ResourceCall));
  return pieces;
}

inline std::vector<mossgate::TemplatePiece> Matrix(std::initializer_list<mossgate::TemplatePiece> library,
                                                   char const* options) {
  return Matrix(library, {mossgate::Literal(options)});
}

// Two whole numbers joined by one comma (rows first), or nothing; matched
// against the whole value.
inline mossgate::ParamRule RowsColumns(char const* errorKey) { return {"^([0-9]+\\,[0-9]+)?$", true, errorKey}; }

inline mossgate::BarcodeParamRow RowsColumnsParam(char const* key, char const* errorKey) {
  return {.key = key, .widgetFlags = kWidgetFlagsOptional, .rules = {RowsColumns(errorKey)}};
}

inline mossgate::BarcodeParamRow const kColor{.kind = mossgate::BarcodeParamRow::kColor};

}  // namespace stvx2d
