#include "BarFixedWidthModifier.h"

#include <optional>
#include <string>

#include "RetailCheckDigit.h"
#include "TslMgrFontUtils.h"

namespace {

constexpr char kFIMName[] = "0xA9B001kFIMPatternName";
constexpr char kUPCAName[] = "0xA9B001kUPCAPatternName";

PMString Text(std::string const& text) { return PMString(text, PMString::kNotTranslatable); }

PMString Key(char const* key) { return PMString(key); }

// The guard marks of white space reach up to 4.4 points below the bars' foot;
// without text below the bars the box needs that room.
PMReal GuardMarkDepth(bool whitespace) { return whitespace ? 5 : 0; }

bool IsDigits(std::string const& text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// The retail symbols' data is refused here when the library would refuse it
// while drawing: a wrong check digit, or a UPC-E outside number systems 0 and 1.
int RefuseBadRetailData(TslMgrPatternData const& data, mossgate::RetailSymbol symbol) {
  TslMgrParamInfo const* param = data.FindParam(1);
  if (!param) return kSuccess;
  mossgate::RetailDataProblem const problem =
      mossgate::CheckRetailData(symbol, param->GetCurrentValue()->GetPlatformString());
  switch (problem.kind) {
    case mossgate::RetailDataProblem::kNone:
      return kSuccess;
    case mossgate::RetailDataProblem::kWrongCheckDigit:
      TslMgrModifierBase::ShowErrorAlert("0xFFD00kWrongCheckDigitStringKey", Text(problem.number), Text(std::string(1, problem.expected)));
      return kFailure;
    case mossgate::RetailDataProblem::kUPCENumberSystem:
      TslMgrModifierBase::ShowErrorAlert("0xFFD00kUPCENumberSystemStringKey", Text(problem.number));
      return kFailure;
  }
  return kFailure;
}

}  // namespace

PMReal BarFixedWidthModifier::HeightFactor(TslMgrPatternData const& data) {
  return GetNumericTessalyParamValue(data, Key("0xA9B00kBarcodeHeight"), PMReal(100)) / 100;
}

void BarFixedWidthModifier::setVerticalScale(TslMgrPatternData& data, PMReal const& factor,
                                             char const* placeholder) {
  PMString const prefix = Text("/height ");
  SetValueInPostscript(factor, Text(placeholder), data, &prefix);
}

void BarFixedWidthModifier::SetEANTextOffset(TslMgrPatternData& data) {
  PMReal const y = GetNumericTessalyParamValue(data, Key("0xA9B00kBarcodeFontYPosition"), PMReal(0));
  TslMgrFontUtils().SetFontYPosition(data, y - 3);
}

int BarFixedWidthModifier::getSuffixInDataWidth(TslMgrPatternData const& data) {
  TslMgrParamInfo const* param = data.FindParam(1);
  if (!param) return 0;
  std::string const value = param->GetCurrentValue()->GetPlatformString();
  size_t const blank = value.rfind(' ');
  std::string const addOn = blank == std::string::npos ? value : value.substr(blank + 1);
  if (addOn.size() == 2) return 37;
  if (addOn.size() == 5) return 65;
  return 0;
}

// One row per symbology: its key, the retail data check that comes first,
// and its rule; rows without a rule are measured symbols of a given height.
struct BarFixedWidthModifier::Rule {
  char const* key;
  bool readsTextOption = true;
  std::optional<mossgate::RetailSymbol> check{};
  ErrorCode (BarFixedWidthModifier::*modify)(TslMgrPatternData&, short) = nullptr;
  int measuredHeight = 0;
  // The truncated DataBar's bars are 13 points whatever height is asked for,
  // so its box does not follow the height factor.
  bool heightFollowsFactor = true;
};

BarFixedWidthModifier::Rule const* BarFixedWidthModifier::FindRule(PMString const& name) {
  using M = BarFixedWidthModifier;
  using mossgate::RetailSymbol;
  static Rule const kRules[] = {
      {.key = kUPCAName, .check = RetailSymbol::kUPCA, .modify = &M::modifyUPCAInPostscript},
      {.key = kFIMName, .readsTextOption = false, .modify = &M::modifyFIMInPostscript},
      {.key = "0xA9B001kJapanPostPatternName", .modify = &M::modifyJapanPostInPostscript},
      {.key = "0xA9B001kUPCEPatternName", .check = RetailSymbol::kUPCE, .modify = &M::modifyUPCEInPostscript},
      {.key = "0xA9B001kEAN5PatternName", .modify = &M::modifyGenericEANInPostscript},
      {.key = "0xA9B001kEAN13PatternName", .check = RetailSymbol::kEAN13, .modify = &M::modifyEAN13InPostscript},
      {.key = "0xA9B001kEAN8PatternName", .check = RetailSymbol::kEAN8, .modify = &M::modifyEAN8InPostscript},
      {.key = "0xA9B001kEAN2PatternName", .modify = &M::modifyGenericEANInPostscript},
      {.key = "0xA9B001kRSS14PatternName", .measuredHeight = 73},
      {.key = "0xA9B001kRSSLimitedPatternName", .measuredHeight = 73},
      {.key = "0xA9B001kdatabartruncatedPatternName", .measuredHeight = 13, .heightFollowsFactor = false},
  };
  for (Rule const& rule : kRules)
    if (name == Key(rule.key)) return &rule;
  return nullptr;
}

ErrorCode BarFixedWidthModifier::ModifyPattern(TslMgrPatternData& data, UIDRef const& item) {
  m_TargetItemRef = item;
  Rule const* rule = FindRule(*data.GetName());
  short t = 0;
  if (!rule || rule->readsTextOption)
    t = SetBoolOptionInPostscript(Key("0xA9B00kIncludeTextOption"), Text("textincludeoption"),
                                  Text("/includetext true"), data, 0)
            ? 1
            : 0;
  // ISBN and ISSN have no row: they draw their own text lines and add-ons.
  if (!rule) return kFailure;
  if (rule->check && RefuseBadRetailData(data, *rule->check) != kSuccess) return kFailure;
  if (rule->modify) return (this->*rule->modify)(data, t);
  return modifyGenericBarcodeInPostscript(data, t, rule->measuredHeight, rule->heightFollowsFactor);
}

// The box of EAN-13, EAN-8 and UPC-E: the bars, the text's room left and
// right of them, the guard marks' white space and an add-on in the data.
ErrorCode BarFixedWidthModifier::modifyRetailInPostscript(TslMgrPatternData& data, short t, RetailBox const& box) {
  PMReal const s = HeightFactor(data);
  SetEANTextOffset(data);
  bool const w = box.offersWhitespace &&
                 SetBoolOptionInPostscript(Key("0xA9B00kWhitespaceOption"), Text("kWhitespaceBarcodePlaceholder"),
                                           Text("/guardwhitespace true"), data, 0);
  setVerticalScale(data, s, "strechfactorplaceholder");
  PMReal const y = t ? PMReal(12) : GuardMarkDepth(w);
  PMReal const height = 72 * s + y;
  PMReal const x = (t ? box.textLeft : 0) + (w ? box.guardLeft : 0);
  PMReal const width = box.barsWidth + (w ? 6 : 0) + x + (t ? box.textRight : 0) + getSuffixInDataWidth(data);
  SetBoundsAndTransform(data, height, width, x, y);
  return kSuccess;
}

ErrorCode BarFixedWidthModifier::modifyEAN13InPostscript(TslMgrPatternData& data, short t) {
  return modifyRetailInPostscript(data, t, {.barsWidth = 100, .textLeft = 10});
}

ErrorCode BarFixedWidthModifier::modifyEAN8InPostscript(TslMgrPatternData& data, short t) {
  // The library draws EAN-8's left guard mark in front of the bars: its tip
  // lies 10.75 points left of the symbol's origin.
  return modifyRetailInPostscript(data, t, {.barsWidth = 72, .guardLeft = 11});
}

ErrorCode BarFixedWidthModifier::modifyUPCEInPostscript(TslMgrPatternData& data, short t) {
  return modifyRetailInPostscript(data, t,
                                  {.barsWidth = 56, .textLeft = 10, .textRight = 10, .offersWhitespace = false});
}

ErrorCode BarFixedWidthModifier::modifyUPCAInPostscript(TslMgrPatternData& data, short t) {
  PMReal const s = HeightFactor(data);
  PMReal h = 72 * s, W = 100, x = 0, y = 0;
  int L = 0;
  SetEANTextOffset(data);

  PMString strip = Text("");
  if (t) {
    x = 10;
    y = 12;
    W = 110;
    PMReal const f = GetNumericTessalyParamValue(data, Key("0xA9B00kBarcodeFontsize"), PMReal(10));
    if (f > 10.00000001) h = h + (f - 10);
    GetStringTessalyParamValue(data, Key("0xA9B00kStrippableOption"), strip);
  }

  // The lead line is a comment unless the option is on.
  if (SetBoolOptionInPostscript(Key("0xA9B00kLeadUPCOption"), Text("kUPC_LeadUPCBarcodePlaceholder"), Text("%"),
                                data, 1)) {
    x = x + 5;
    L = 5;
  }

  if (strip.IsEmpty() || strip == PMString("No symbol")) {
    data.ReplaceInTemplate("kUPC_StripBarcodePlaceholder", Text("%"), 0);
  } else {
    W = W + L + 22;
    data.ReplaceInTemplate("kUPC_StripBarcodePlaceholder", Text(""), 0);
    data.ReplaceInTemplate("kUPC_StripOptionBarcodePlaceholder",
                           Text(strip == PMString("Strippable") ? "/includestrip true" : ""), 0);
  }

  // Without text the main symbol is not shifted by the text's room, and
  // neither is the add-on: at 120 it would end past the box.
  PMString position = AppendNumberToString(Text(""), (t ? 120 : 110) + L);
  position.Append(" ");
  position = AppendNumberToString(position, t ? int(12 * s) : 0);
  position.Append(" ");
  data.ReplaceInTemplate("kUPC_EAN5Placeholder", position, 0);

  setVerticalScale(data, s, "strechfactorplaceholder");
  setVerticalScale(data, s * 0.85, "kSuffixTextStrechFactorPlaceholder");

  PMString suffix = Text("");
  GetStringTessalyParamValue(data, Key("0xA9B00kISBNSuffixParamName"), suffix);
  std::string const suffixText = suffix.GetPlatformString();
  // The suffix rule accepts any value that begins with two digits; only an
  // add-on of 2 or 5 digits can be drawn, and the add-on switches would stay
  // bare words in the EPS for anything else.
  if (!suffixText.empty() && (!IsDigits(suffixText) || (suffixText.size() != 2 && suffixText.size() != 5))) {
    ShowErrorAlert("0xFFD00kInvalidSuffixStringKey");
    return kFailure;
  }
  int stripX = 64 + L;
  if (suffixText.empty()) {
    data.ReplaceInTemplate("kUPC_EAN5IncludeBarcodePlaceholder", Text("%"), 0);
    data.ReplaceInTemplate("kUPC_EAN2IncludeBarcodePlaceholder", Text("%"), 0);
    W = W + getSuffixInDataWidth(data);
  } else if (suffixText.size() == 5) {
    W = W + 65;
    data.ReplaceInTemplate("kUPC_EAN5IncludeBarcodePlaceholder", Text(""), 0);
    data.ReplaceInTemplate("kUPC_EAN2IncludeBarcodePlaceholder", Text("%"), 0);
    stripX = 95 + L;
  } else {
    W = W + 37;
    data.ReplaceInTemplate("kUPC_EAN5IncludeBarcodePlaceholder", Text("%"), 0);
    data.ReplaceInTemplate("kUPC_EAN2IncludeBarcodePlaceholder", Text(""), 0);
    stripX = 81 + L;
  }
  data.ReplaceInTemplate("kUPC_StripXPosBarcodePlaceholder", AppendNumberToString(Text("/stripxpos "), stripX), 0);
  if (!suffixText.empty() &&
      SetBoolOptionInPostscript(Key("0xA9B00kWhitespaceOption"), Text("kUPC_EAN5WhitespaceBarcodePlaceholder"),
                                Text("/guardwhitespace true"), data, 0))
    W = W + 6;

  h = h + y;
  W = W + x;
  SetBoundsAndTransform(data, h, W, x, y);
  return kSuccess;
}

ErrorCode BarFixedWidthModifier::modifyFIMInPostscript(TslMgrPatternData& data, short /*ignored*/) {
  setVerticalScale(data, HeightFactor(data), "strechfactorplaceholder");
  SetBoundsAndTransform(data, PMReal(45), PMReal(38.3), PMReal(0), PMReal(0));
  // The letter goes into the template right behind "fim" inside a string.
  TslMgrParamInfo const* param = data.FindParam(1);
  if (!param) return kSuccess;
  ReplaceDataInPostscript(data, param->GetCurrentValue()->GetPlatformString());
  return kSuccess;
}

ErrorCode BarFixedWidthModifier::modifyJapanPostInPostscript(TslMgrPatternData& data, short t) {
  SetBoolOptionInPostscript(Key("0xA9B00kIncludeCheckDigitTextOption"), Text("textincludecheckintoption"),
                            Text("/includecheckintext true"), data, 0);
  PMReal const factor = HeightFactor(data) * 0.25;
  setVerticalScale(data, factor, "strechfactorplaceholder");
  PMReal height = 72 * factor, width = 221, x = 0, y = 0;
  return SetBoundsAndFontPositioning(height, width, x, y, t, PMReal(0), data);
}

ErrorCode BarFixedWidthModifier::modifyGenericEANInPostscript(TslMgrPatternData& data, short t) {
  SetBoolOptionInPostscript(Key("0xA9B00kWhitespaceOption"), Text("kWhitespaceBarcodePlaceholder"),
                            Text("/guardwhitespace true"), data, 0);
  return modifyGenericBarcodeInPostscript(data, t, 72);
}

ErrorCode BarFixedWidthModifier::modifyGenericBarcodeInPostscript(TslMgrPatternData& data, short t, int symbolHeight,
                                                            bool heightFollowsFactor) {
  PMReal const s = HeightFactor(data);
  setVerticalScale(data, s, "strechfactorplaceholder");
  PMReal height = heightFollowsFactor ? PMReal(symbolHeight * s) : PMReal(symbolHeight);
  PMReal width = 0, x = 0, y = 0;
  return SetBoundsAndFontPositioning(height, width, x, y, t, PMReal(0), data);
}

ErrorCode BarFixedWidthModifier::PostModify(TslMgrPatternData& data) {
  if (*data.GetName() != Key(kFIMName) && SetAltText(data) != kSuccess) return kFailure;
  PMString font;
  if (GetStringTessalyParamValue(data, Key("0xA9B00kBarcodeFont"), font) == kSuccess &&
      SetFontAndStyleInPostscript(data, m_LastFontName, font, Key("0xA9B00kBarcodeFont"),
                                  Key("0xA9B00kBarcodeFontStyle"), Text("barcodeFontPlaceholder"),
                                  Text("barcodeDocumentNeededResources1Placeholder")) == kFailure)
    return kFailure;
  SetDoubleValueInPostscript(Key("0xA9B00kInkSpreadName"), Text("inkSpreadValuePlaceholder"), data, 1, nullptr);
  if (SetStringParameterInPostscript(data, Key("0xA9B00kBarcodeColor"), "kBarcodeColorPlaceholder", nullptr,
                                     nullptr) != kSuccess)
    return kFailure;
  return kSuccess;
}
