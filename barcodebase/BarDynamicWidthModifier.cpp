#include "barcodebase/BarDynamicWidthModifier.h"

#include <cctype>
#include <optional>

#include "barcodebase/BarcodeDataNotation.h"
#include "barcodebase/CarriedCheckDigit.h"
#include "barcodebase/LinearKeys.h"
#include "patterndata/PostScriptValue.h"

namespace patternkey = stvx::patternkey;
namespace paramkey = stvx::paramkey;

namespace {

PMString Text(std::string const& text) { return PMString(text, PMString::kNotTranslatable); }
PMString Key(char const* key) { return PMString(key); }

// The bars' height in points at 100 %, and the text's vertical offset when
// neither justification is set.
constexpr int kBarsHeight = 72;
constexpr double kTextOffset = -8.0;
// The two-track Pharmacode's tracks and its border, in millimetres.
constexpr double kPharmacode2TracksHeight = 5.681;
constexpr int kPharmacode2BorderHeight = 2;
// ITF-14's bearer bars: the height they add, and the origin inside them.
constexpr int kITF14BearerHeight = 10;
constexpr int kITF14BearerLeft = 45;
constexpr int kITF14BearerBelow = 20;

// The option texts a rule writes before the common settings, by label.
enum OptionLabel : unsigned {
  kCheckInText = 1,   // C
  kEnableCheck = 2,   // E
  kShortFinder = 4,   // F
  kHideStars = 8,     // H
  kNumeric = 16,      // N
};

struct OptionText {
  OptionLabel label;
  char const* key;
  char const* placeholder;
  char const* text;  // null: the value itself, "true" or "false"
};

constexpr OptionText kOptionTexts[] = {
    {kCheckInText, paramkey::kIncludeCheckDigitTextOption, "textincludecheckintoption", "/includecheckintext true"},
    {kEnableCheck, paramkey::kIncludeEnableCheckTextOption, "textincludeenablecheckoption", "/includecheck true"},
    {kShortFinder, paramkey::kShortFinderOption, "shortfinderoption", "/shortfinder true"},
    {kHideStars, paramkey::kHideStarsOption, "hidestarsoption", nullptr},
    {kNumeric, paramkey::kNumericOption, "numericoption", nullptr},
};

// The data parameter's value, empty when the pattern has none.
std::string DataValue(TslMgrPatternData const& data) {
  TslMgrParamInfo const* param = data.FindParam(1);
  return param ? param->GetCurrentValue()->GetPlatformString() : std::string();
}

// The first two characters of AusPost data as a number, -1 when they are no digits.
int FormatControlCode(std::string const& data) {
  auto digit = [&](size_t i) { return i < data.size() && data[i] >= '0' && data[i] <= '9'; };
  return digit(0) && digit(1) ? (data[0] - '0') * 10 + (data[1] - '0') : -1;
}

// The customer information of AusPost: at most so many symbol characters of
// three bars (character encoding) or of two (numeric), by format control code.
bool AusPostCustomerInfoFits(std::string const& data, int code, bool numeric) {
  std::string const info = data.size() > 10 ? data.substr(10) : std::string();
  int const bars = code == 59 ? 16 : code == 62 ? 31 : 0;
  if (int(info.size()) * (numeric ? 2 : 3) > bars) return false;
  if (!numeric) return true;
  for (char c : info)
    if (c < '0' || c > '9') return false;
  return true;
}

}  // namespace

// One row per symbology: its key, the option texts written first, what is
// written before the common settings, the box after them, and whether any
// failure collapses to 1 or a measurement error is passed on.
struct BarDynamicWidthModifier::Rule {
  using M = BarDynamicWidthModifier;
  char const* key;
  unsigned options = 0;
  ErrorCode (M::*before)(TslMgrPatternData&) = nullptr;
  // The check digit the carried encoder refuses only while drawing.
  std::optional<mossgate::CarriedCheckSymbol> check{};
  ErrorCode (M::*box)(TslMgrPatternData&, PMReal&, SymbolBox&) = &M::PlainBox;
  bool collapsed = false;
};

BarDynamicWidthModifier::Rule const* BarDynamicWidthModifier::FindRule(PMString const& name) {
  using M = BarDynamicWidthModifier;
  using mossgate::CarriedCheckSymbol;
  static Rule const kRules[] = {
      {.key = patternkey::kPlessey, .options = kCheckInText},
      {.key = patternkey::kMSI, .options = kCheckInText | kEnableCheck, .before = &M::MSICheckLength},
      {.key = patternkey::kPostnet, .options = kCheckInText, .box = &M::QuarterHeightBox, .collapsed = true},
      {.key = patternkey::kPharmacode2, .before = &M::Pharmacode2BorderText, .box = &M::Pharmacode2Box},
      {.key = patternkey::kPlanet, .options = kCheckInText},
      {.key = patternkey::kIdentCode, .check = CarriedCheckSymbol::kIdentcode},
      {.key = patternkey::kLeitcode, .check = CarriedCheckSymbol::kLeitcode},
      {.key = patternkey::kCode2Of5, .options = kCheckInText | kEnableCheck},
      {.key = patternkey::kRationalizedCodabar, .options = kCheckInText | kEnableCheck},
      {.key = patternkey::kCode39, .options = kCheckInText | kEnableCheck | kHideStars},
      {.key = patternkey::kCode39Ext, .options = kCheckInText | kEnableCheck | kHideStars},
      // The carried Code 93 encoder reads no ordinals: they are resolved here.
      {.key = patternkey::kCode93, .options = kEnableCheck, .before = &M::Code93Ordinals},
      {.key = patternkey::kCode93Ext, .options = kEnableCheck},
      {.key = patternkey::kCode11, .options = kCheckInText | kEnableCheck},
      {.key = patternkey::kChannelCode, .options = kShortFinder | kEnableCheck},
      // The explicit code-set notation becomes the raw symbol characters.
      {.key = patternkey::kCode128, .before = &M::Code128RawCodewords},
      {.key = patternkey::kCode128Optimized},
      {.key = patternkey::kCodeGS1_14, .check = CarriedCheckSymbol::kGTIN14},
      {.key = patternkey::kOneCode},
      {.key = patternkey::kCode32, .check = CarriedCheckSymbol::kCode32},
      {.key = patternkey::kPZN, .check = CarriedCheckSymbol::kPZN},
      {.key = patternkey::kHIBCCode39},
      {.key = patternkey::kSSCC18, .check = CarriedCheckSymbol::kSSCC18},
      {.key = patternkey::kHIBCCode128},
      {.key = patternkey::kCodeGS1_128, .box = &M::GS1128Linkage, .collapsed = true},
      {.key = patternkey::kRoyalMail, .options = kCheckInText, .box = &M::QuarterHeightBox, .collapsed = true},
      {.key = patternkey::kKix, .box = &M::QuarterHeightBox, .collapsed = true},
      {.key = patternkey::kInterleaved2of5, .options = kCheckInText | kEnableCheck},
      {.key = patternkey::kITF14, .options = kCheckInText | kEnableCheck, .box = &M::ITF14Border,
       .collapsed = true},
      {.key = patternkey::kPosiCode, .before = &M::PosiCodeParseText},
      {.key = patternkey::kAusPost, .box = &M::AusPostFormat, .collapsed = true},
      {.key = patternkey::kPharmaCode, .box = &M::PharmaCodeValue, .collapsed = true},
      {.key = patternkey::kTelepen, .options = kNumeric, .before = &M::TelepenNumericPairs},
  };
  for (Rule const& rule : kRules)
    if (name == Key(rule.key)) return &rule;
  return nullptr;
}

ErrorCode BarDynamicWidthModifier::ModifyPattern(TslMgrPatternData& data, UIDRef const& item) {
  m_TargetItemRef = item;
  Rule const* rule = FindRule(*data.GetName());
  if (!rule) return kFailure;
  for (OptionText const& option : kOptionTexts) {
    if (!(rule->options & option.label)) continue;
    if (option.text)
      SetBoolOptionInPostscript(Key(option.key), Text(option.placeholder), Text(option.text), data, 0);
    else
      SetBoolOptionInPostscript(data, Key(option.key), option.placeholder);
  }
  if (rule->before && (this->*rule->before)(data) != kSuccess) return kFailure;
  if (rule->check && mossgate::RefuseWrongCarriedCheckDigit(*rule->check, DataValue(data)) != 0) return kFailure;

  short showText = 0;
  PMReal heightFactor(1);
  if (ErrorCode const first = ModifyDynCommonSettingsPart1(data, showText, heightFactor); first != kSuccess)
    return rule->collapsed ? kFailure : first;
  SymbolBox box;
  if ((this->*rule->box)(data, heightFactor, box) != kSuccess) return kFailure;
  ErrorCode const second = ModifyDynCommonSettingsPart2(data, showText, box, heightFactor);
  if (rule->collapsed) return second != kSuccess ? kFailure : kSuccess;
  return second;
}

ErrorCode BarDynamicWidthModifier::ModifyDynCommonSettingsPart1(TslMgrPatternData& data, short& showText,
                                                                PMReal& heightFactor) {
  showText = SetBoolOptionInPostscript(Key(paramkey::kIncludeTextOption), Text("textincludeoption"),
                                Text("/includetext true"), data, 0)
          ? 1
          : 0;
  SetDoubleValueInPostscript(Key(paramkey::kInkSpread), Text("inkSpreadValuePlaceholder"), data, 1, nullptr);
  // A colour text the system does not write itself never reaches the EPS.
  if (SetStringParameterInPostscript(data, Key(paramkey::kBarcodeColor), "kBarcodeColorPlaceholder", nullptr,
                                     nullptr) != kSuccess)
    return kFailure;
  PMString font;
  if (GetStringTessalyParamValue(data, Key(paramkey::kBarcodeFont), font) == kSuccess &&
      SetFontAndStyleInPostscript(data, m_LastFontName, font, Key(paramkey::kBarcodeFont),
                                  Key(paramkey::kBarcodeFontStyle), Text("barcodeFontPlaceholder"),
                                  Text("barcodeDocumentNeededResources1Placeholder")) != kSuccess)
    return kFailure;
  heightFactor = GetNumericTessalyParamValue(data, Key(paramkey::kBarcodeHeight), PMReal(100)) / 100;
  return kSuccess;
}

ErrorCode BarDynamicWidthModifier::ModifyDynCommonSettingsPart2(TslMgrPatternData& data, short showText,
                                                                SymbolBox& box, PMReal const& heightFactor) {
  PMString const prefix = Text("/height ");
  SetValueInPostscript(heightFactor, Text("strechfactorplaceholder"), data, &prefix);
  return SetBoundsAndFontPositioning(box, showText, kTextOffset, data);
}

ErrorCode BarDynamicWidthModifier::PlainBox(TslMgrPatternData&, PMReal& heightFactor, SymbolBox& box) {
  box = {.height = kBarsHeight * heightFactor};
  return kSuccess;
}

// The four-state postal bars take a quarter of the usual height.
ErrorCode BarDynamicWidthModifier::QuarterHeightBox(TslMgrPatternData& data, PMReal& heightFactor, SymbolBox& box) {
  heightFactor = heightFactor * 0.25;
  return PlainBox(data, heightFactor, box);
}

ErrorCode BarDynamicWidthModifier::Pharmacode2BorderText(TslMgrPatternData& data) {
  bool const border = GetBoolOptionInPostscript(data, Key(paramkey::kBorderOption));
  data.ReplaceInTemplate("kIncludeBorderOptionPlaceholder", Text(border ? "/showborder true" : "/showborder false"),
                         0);
  return kSuccess;
}

// The two-track Pharmacode takes its height in millimetres.
ErrorCode BarDynamicWidthModifier::Pharmacode2Box(TslMgrPatternData& data, PMReal& heightFactor, SymbolBox& box) {
  bool const border = GetBoolOptionInPostscript(data, Key(paramkey::kBorderOption));
  box = {.height = (PMReal(kPharmacode2TracksHeight) + (border ? kPharmacode2BorderHeight : 0)) * heightFactor};
  return kSuccess;
}

ErrorCode BarDynamicWidthModifier::GS1128Linkage(TslMgrPatternData& data, PMReal& heightFactor, SymbolBox& box) {
  (void)PlainBox(data, heightFactor, box);
  PMString linkage;
  if (GetStringTessalyParamValue(data, Key(paramkey::kLinkage), linkage) != kSuccess) return kFailure;
  char const* text = "";
  if (linkage == Key("0xA9B00kLetterAKey")) text = "/linkagea true";
  if (linkage == Key("0xA9B00kLetterCKey")) text = "/linkagec true";
  return data.ReplaceInTemplate("kGS1_128_LinkagePlaceholder", Text(text), 0) != kSuccess ? kFailure : kSuccess;
}

ErrorCode BarDynamicWidthModifier::ITF14Border(TslMgrPatternData& data, PMReal& heightFactor, SymbolBox& box) {
  (void)PlainBox(data, heightFactor, box);
  // The bearer bars frame the symbol with its quiet zones.
  if (SetBoolOptionInPostscript(Key(paramkey::kBorderOption), Text("kIncludeBorderOptionPlaceholder"),
                                Text("/showborder true"), data, 0)) {
    box.height = box.height + kITF14BearerHeight;
    box.x = kITF14BearerLeft;
    box.y = kITF14BearerBelow;
  }
  return kSuccess;
}

ErrorCode BarDynamicWidthModifier::AusPostFormat(TslMgrPatternData& data, PMReal& heightFactor, SymbolBox& box) {
  (void)PlainBox(data, heightFactor, box);
  PMString value;
  if (GetStringTessalyParamValue(data, Key(paramkey::kAusPost), value) != kSuccess) return kFailure;
  std::string const text = value.GetPlatformString();
  int const code = FormatControlCode(text);
  switch (code) {
    // The width when nothing can be measured, by the format's length.
    case 11: box.width = 121; break;
    case 59: box.width = 171; break;
    case 62: box.width = 221; break;
    default:
      ShowErrorAlert("0xFFD00kNotAcceptableFCCStringKey");
      return kFailure;
  }
  // The library cannot fit more customer information than its format holds.
  PMString encoding;
  GetStringTessalyParamValue(data, Key(paramkey::kEncoding), encoding);
  if (!AusPostCustomerInfoFits(text, code, encoding == Text("numeric"))) {
    ShowErrorAlert("0xFFD00kAusPostInvalidEntry");
    return kFailure;
  }
  return kSuccess;
}

ErrorCode BarDynamicWidthModifier::PharmaCodeValue(TslMgrPatternData& data, PMReal& heightFactor, SymbolBox& box) {
  (void)PlainBox(data, heightFactor, box);
  PMString value;
  if (GetStringTessalyParamValue(data, Key(paramkey::kPharmaCode), value) != kSuccess) return kFailure;
  bool error = value.IsEmpty();
  int32 const number = error ? 0 : value.GetAsNumber(&error);
  if (error || number < 3 || number > 131070) {
    ShowErrorAlert("0xFFD00kPharmaCodeMustBeInteger");
    return kFailure;
  }
  return kSuccess;
}

// Ordinal parsing and function-character parsing are never on together.
// The carried encoder names the limited versions "limiteda" and "limitedb".
ErrorCode BarDynamicWidthModifier::PosiCodeParseText(TslMgrPatternData& data) {
  bool const fnc = GetBoolOptionInPostscript(data, Key(paramkey::kParseFNCOption));
  data.ReplaceInTemplate("kParseFNCPlaceholder",
                         Text(fnc ? "/parse false /parsefnc true" : "/parse true /parsefnc false"), 0);
  PMString version;
  if (GetStringTessalyParamValue(data, Key(paramkey::kVersion), version) != kSuccess) return kSuccess;
  char const* carried = version == Text("alimited") ? "limiteda" : version == Text("blimited") ? "limitedb" : nullptr;
  // The encoder fails on an ordinal it cannot read, and the limited
  // versions on characters outside their set.
  std::optional<std::string> text = DataValue(data);
  if (!fnc) text = mossgate::ResolveOrdinals(*text);
  if (!text) {
    ShowErrorAlert("0xFFD00kPosiCodeOrdinalEntry");
    return kFailure;
  }
  if (carried && text->find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-.") != std::string::npos) {
    ShowErrorAlert("0xFFD00kPosiCodeLimitedEntry");
    return kFailure;
  }
  if (carried) data.ReplaceInTemplate("/version (~!~6)", Text(std::string("/version (") + carried + ")"), 0);
  return kSuccess;
}

// The carried encoder reads numeric Telepen two characters at a time: digit
// pairs, or a digit and X.
ErrorCode BarDynamicWidthModifier::TelepenNumericPairs(TslMgrPatternData& data) {
  if (!GetBoolOptionInPostscript(data, Key(paramkey::kNumericOption))) return kSuccess;
  PMString text;
  if (GetStringTessalyParamValue(data, Key(paramkey::kTelepen), text) != kSuccess) return kSuccess;
  std::optional<std::string> const value = mossgate::ResolveOrdinals(text.GetPlatformString());
  bool pairs = value && value->size() % 2 == 0;
  for (size_t i = 0; pairs && i < value->size(); i += 2)
    pairs = std::isdigit(static_cast<unsigned char>((*value)[i])) &&
            (std::isdigit(static_cast<unsigned char>((*value)[i + 1])) || (*value)[i + 1] == 'X');
  if (pairs) return kSuccess;
  ShowErrorAlert("0xFFD00kTelepenNumericEntry");
  return kFailure;
}

// The carried encoder sums MSI's check digit in one integer: past 36 digits
// it overflows and the encoder fails.
ErrorCode BarDynamicWidthModifier::MSICheckLength(TslMgrPatternData& data) {
  if (!GetBoolOptionInPostscript(data, Key(paramkey::kIncludeEnableCheckTextOption)) || DataValue(data).size() <= 36)
    return kSuccess;
  ShowErrorAlert("0xFFD00kMSICheckTooLong");
  return kFailure;
}

ErrorCode BarDynamicWidthModifier::Code93Ordinals(TslMgrPatternData& data) {
  std::optional<std::string> const resolved = mossgate::ResolveOrdinals(DataValue(data));
  if (!resolved) {
    ShowErrorAlert("0xFFD00kCode93InvalidEntry");
    return kFailure;
  }
  ReplaceDataInPostscript(data, *resolved);
  return kSuccess;
}

ErrorCode BarDynamicWidthModifier::Code128RawCodewords(TslMgrPatternData& data) {
  std::optional<mossgate::Code128Symbol> const symbol = mossgate::TranslateCode128Notation(DataValue(data));
  if (!symbol) {
    ShowErrorAlert("0xFFD00kCode128InvalidEntry");
    return kFailure;
  }
  ReplaceDataInPostscript(data, symbol->raw);
  return kSuccess;
}

ErrorCode BarDynamicWidthModifier::PostModify(TslMgrPatternData& data) {
  // Raw symbol characters carry no text of their own: the human-readable
  // line of Code 128 is the characters they stand for, unless an alternative
  // text is given.
  PMString alt;
  if (*data.GetName() == Key(patternkey::kCode128) &&
      GetStringTessalyParamValue(data, Key(paramkey::kAltTextOption), alt) == kSuccess && alt.IsEmpty()) {
    std::optional<mossgate::Code128Symbol> const symbol = mossgate::TranslateCode128Notation(DataValue(data));
    if (symbol && !symbol->text.empty())
      return data.ReplaceInTemplate("alttextoption",
                                    Text("/alttext (" + mossgate::EscapePostScriptString(symbol->text) + ")"), 0) !=
                     kSuccess
                 ? kFailure
                 : kSuccess;
  }
  return SetAltText(data) != kSuccess ? kFailure : kSuccess;
}
