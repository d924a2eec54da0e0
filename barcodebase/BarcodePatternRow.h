#pragma once
// A barcode pattern written as data: the pieces of its template in order and
// its parameters in number order. BuildBarcodePattern turns a row into the
// pattern, so a new symbology is a new row, not a new builder body.
#include <optional>
#include <string>
#include <vector>

#include "patterndata/PatternRows.h"
#include "values/TslMgrPatternData.h"
#include "values/TslMgrWidgetFlags.h"
#include "host/base/Types.h"

class CBarcodePatternProvider;

namespace mossgate {

// One piece of a template: a literal run, a text the provider holds, a
// library section by name, or the base's text-position and ink-spread options.
struct TemplatePiece {
  enum Kind { kLiteral, kProviderText, kSection, kFontPositionAndInkSpread };
  Kind kind = kLiteral;
  char const* text = "";                                   // the literal run or the section name
  std::string CBarcodePatternProvider::*member = nullptr;  // kProviderText
};

inline TemplatePiece Literal(char const* text) { return {TemplatePiece::kLiteral, text, nullptr}; }
inline TemplatePiece ProviderText(std::string CBarcodePatternProvider::*member) {
  return {TemplatePiece::kProviderText, "", member};
}
inline TemplatePiece Section(char const* name) { return {TemplatePiece::kSection, name, nullptr}; }
inline TemplatePiece FontPositionAndInkSpread() { return {TemplatePiece::kFontPositionAndInkSpread, "", nullptr}; }

// One parameter, or a block of them, numbered on from the one before.
struct BarcodeParamRow {
  enum Kind {
    kText,            // key, value, flags, character limits, rules, base rule
    kAltText,         // the system's alternative-text parameter
    kBool,            // key, on
    kChoice,          // key, value, choices (string keys with choiceKeys), flags, rules
    kInteger,         // key, value (empty: none), lowest and highest when given, flags, rules
    kPercentage,      // key, defaultValue, flags, lowest and highest when given
    kMeasurement,     // key, minimum, maximum, defaultValue, flags
    kInkSpread,       // key
    kColor,           // the barcode colour
    kFixedFontBlock,  // font, style, size from minimum to maximum (default defaultValue, else 10),
                      // Y position: four parameters; with topFont those of the text above the bars
    kFontBlock,       // the base's seven text parameters
  };
  Kind kind = kText;
  char const* key = "";
  char const* value = "";
  int32 widgetFlags = kWidgetFlagsNone;
  std::optional<int> maxChars{};
  std::optional<int> minChars{};
  std::vector<ParamRule> rules{};
  // A rule of the provider base (digits only, an add-on suffix), tried with the others.
  void (CBarcodePatternProvider::*baseRule)(TslMgrParamInfo&) const = nullptr;
  std::vector<char const*> choices{};
  bool on = false;
  double minimum = 0;
  double maximum = 0;
  double defaultValue = 0;
  bool choiceKeys = false;
  std::optional<int> lowest{};
  std::optional<int> highest{};
  bool topFont = false;
};

// The tallest bars, in percent of the symbol's own height: at 50 times it a
// symbol is 50 inches tall, about the most a picture of it at 300 dpi can hold.
inline constexpr int kBarcodeHeightHighest = 5000;

struct BarcodePatternRow {
  char const* name = "";  // the pattern name key
  std::vector<TemplatePiece> pieces{};
  std::vector<BarcodeParamRow> params{};  // from number 1 on
};

// The pattern of a row, from the provider's current texts, fonts and options.
TslMgrPatternData BuildBarcodePattern(CBarcodePatternProvider const& provider, BarcodePatternRow const& row);

}  // namespace mossgate
