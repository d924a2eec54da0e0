#pragma once
// What the rows of the linear patterns share: the start of every template and
// the parameters that most patterns carry.
#include <initializer_list>
#include <optional>
#include <vector>

#include "barcodebase/BarcodePatternRow.h"
#include "barcodebase/CBarcodePatternProvider.h"
#include "linearbarcodes/StvxCatalogue.h"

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
    .kind = mossgate::BarcodeParamRow::kBool, .key = paramkey::kIncludeTextOption, .on = true};
inline mossgate::BarcodeParamRow const kWhitespace{.kind = mossgate::BarcodeParamRow::kBool,
                                                   .key = paramkey::kWhitespaceOption};
inline mossgate::BarcodeParamRow const kHeight{
    .kind = mossgate::BarcodeParamRow::kPercentage, .key = paramkey::kBarcodeHeight, .defaultValue = 100,
    .highest = mossgate::kBarcodeHeightHighest};
inline mossgate::BarcodeParamRow const kInkSpread{.kind = mossgate::BarcodeParamRow::kInkSpread,
                                                  .key = paramkey::kInkSpread};
inline mossgate::BarcodeParamRow const kColor{.kind = mossgate::BarcodeParamRow::kColor};

// The base's seven text parameters of the symbols whose width follows their data.
inline mossgate::BarcodeParamRow const kFontBlock{.kind = mossgate::BarcodeParamRow::kFontBlock};

// A data parameter: its key, default value, lengths, pattern rules and the
// base's rule for its characters.
inline mossgate::BarcodeParamRow Data(char const* key, char const* value, std::optional<int> maxChars,
                                      std::optional<int> minChars, std::vector<mossgate::ParamRule> rules,
                                      void (CBarcodePatternProvider::*baseRule)(TslMgrParamInfo&) const = nullptr,
                                      int32 flags = kWidgetFlagsEntry) {
  return {.key = key,
          .value = value,
          .widgetFlags = flags,
          .maxChars = maxChars,
          .minChars = minChars,
          .rules = std::move(rules),
          .baseRule = baseRule};
}

inline mossgate::BarcodeParamRow Option(char const* key, bool on) {
  return {.kind = mossgate::BarcodeParamRow::kBool, .key = key, .on = on};
}

inline mossgate::BarcodeParamRow Height(double percent) {
  return {.kind = mossgate::BarcodeParamRow::kPercentage, .key = paramkey::kBarcodeHeight, .defaultValue = percent,
          .highest = mossgate::kBarcodeHeightHighest};
}

// The call of an encoder whose width follows its data: the options up to the
// text size, the base's text-position and ink-spread options, the rest of the
// options with the encoder's name, and the resource call.
inline std::vector<mossgate::TemplatePiece> DynamicCall(char const* options, char const* call) {
  return {mossgate::Literal(options), mossgate::FontPositionAndInkSpread(), mossgate::Literal(call),
          mossgate::ProviderText(&CBarcodePatternProvider::m_ResourceCall)};
}

// The options dictionary of a symbol from its own run of options on: the
// moveto with the data string, the run, the base's text-position and
// ink-spread options, what follows them, then the encoder's call.
inline std::vector<mossgate::TemplatePiece> OptionRunCall(std::vector<mossgate::TemplatePiece> sections,
                                                          char const* run, char const* call,
                                                          char const* afterTextPosition = "") {
  sections.push_back(mossgate::Literal("translateXplaceholder translateYplaceholder moveto (~!~1) /opts << "));
  sections.push_back(mossgate::Literal(run));
  sections.push_back(mossgate::FontPositionAndInkSpread());
  sections.push_back(mossgate::Literal(afterTextPosition));
  sections.push_back(mossgate::Literal(" >> def opts "));
  sections.push_back(mossgate::Literal(call));
  sections.push_back(mossgate::ProviderText(&CBarcodePatternProvider::m_ResourceCall));
  return sections;
}

// The usual template of such a symbol: header, renderer, the encoder sections, the call.
inline std::vector<mossgate::TemplatePiece> DynamicLinear(std::initializer_list<mossgate::TemplatePiece> sections,
                                                          char const* options, char const* call) {
  std::vector<mossgate::TemplatePiece> all = Linear(sections);
  std::vector<mossgate::TemplatePiece> const tail = DynamicCall(options, call);
  all.insert(all.end(), tail.begin(), tail.end());
  return all;
}

// Data, alt text and include text, the options before the text parameters,
// the text parameters, the options after them, then height, ink spread and colour.
inline std::vector<mossgate::BarcodeParamRow> DynamicParams(mossgate::BarcodeParamRow data,
                                                            std::vector<mossgate::BarcodeParamRow> beforeFont,
                                                            std::vector<mossgate::BarcodeParamRow> afterFont,
                                                            double height = 100) {
  std::vector<mossgate::BarcodeParamRow> params{std::move(data), kAltText, kIncludeText};
  params.insert(params.end(), beforeFont.begin(), beforeFont.end());
  params.push_back(kFontBlock);
  params.insert(params.end(), afterFont.begin(), afterFont.end());
  params.insert(params.end(), {Height(height), kInkSpread, kColor});
  return params;
}

inline mossgate::BarcodeParamRow FixedFont(double smallest, double largest, double size = 10, bool top = false) {
  return {.kind = mossgate::BarcodeParamRow::kFixedFontBlock,
          .minimum = smallest,
          .maximum = largest,
          .defaultValue = size,
          .topFont = top};
}

}  // namespace stvx
