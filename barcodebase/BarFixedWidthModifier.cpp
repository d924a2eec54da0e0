#include "BarFixedWidthModifier.h"

#include <optional>
#include <string>

#include "CarriedCheckDigit.h"
#include "PostScriptValue.h"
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

// Refuses a number whose given check character is not the one its digits need,
// naming the number and the character it needs.
ErrorCode RefuseWrongCheckCharacter(std::string const& number, char expected) {
  TslMgrModifierBase::ShowErrorAlert("0xFFD00kWrongCheckDigitStringKey", Text(number), Text(std::string(1, expected)));
  return kFailure;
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
      return RefuseWrongCheckCharacter(problem.number, problem.expected);
    case mossgate::RetailDataProblem::kUPCENumberSystem:
      TslMgrModifierBase::ShowErrorAlert("0xFFD00kUPCENumberSystemStringKey", Text(problem.number));
      return kFailure;
  }
  return kFailure;
}


// The number parameter's main part: the text before its first blank (an
// add-on follows the blank), without its hyphens.
std::string BookNumber(TslMgrPatternData const& data, char const* key) {
  TslMgrParamInfo const* param = data.FindParam(PMString(key));
  if (!param) return {};
  std::string value = param->GetCurrentValue()->GetPlatformString();
  value = value.substr(0, value.find(' '));
  std::erase(value, '-');
  return value;
}

bool HasBlank(TslMgrPatternData const& data) {
  TslMgrParamInfo const* param = data.FindParam(1);
  return param && param->GetCurrentValue()->GetPlatformString().find(' ') != std::string::npos;
}

// The ISSN check character of the seven serial digits: 11 minus their
// weighted sum (weights 8 down to 2) modulo 11, taken modulo 11; 10 is "X".
char ISSNCheckCharacter(std::string const& serial) {
  int sum = 0;
  for (int i = 0; i < 7; ++i) sum += (8 - i) * (serial[size_t(i)] - '0');
  int const check = (11 - sum % 11) % 11;
  return check == 10 ? 'X' : char('0' + check);
}

// The check character of an ISBN-13 (or EAN-13) from its first 12 digits,
// or of an ISBN-10 from its first 9 ("X" for 10).
char BookCheckCharacter(std::string const& digits) {
  int sum = 0;
  if (digits.size() >= 12 && digits.size() <= 13) {
    for (int i = 0; i < 12; ++i) sum += (i % 2 ? 3 : 1) * (digits[size_t(i)] - '0');
    return char('0' + (10 - sum % 10) % 10);
  }
  for (int i = 0; i < 9; ++i) sum += (10 - i) * (digits[size_t(i)] - '0');
  int const check = (11 - sum % 11) % 11;
  return check == 10 ? 'X' : char('0' + check);
}

// The add-on is given once: after a blank in the number or as the suffix.
bool HasTwoAddOns(TslMgrPatternData const& data) {
  TslMgrParamInfo const* suffix = data.FindParam(PMString("0xA9B00kISBNSuffixParamName"));
  return HasBlank(data) && suffix && !suffix->GetCurrentValue()->IsEmpty();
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

// One row per symbology: its key, the retail data or GS1 number check that
// comes first, and its rule; rows without a rule are measured symbols of a
// given height.
struct BarFixedWidthModifier::Rule {
  char const* key;
  bool readsTextOption = true;
  std::optional<mossgate::RetailSymbol> check{};
  std::optional<mossgate::CarriedCheckSymbol> gs1Check{};
  ErrorCode (BarFixedWidthModifier::*modify)(TslMgrPatternData&, short) = nullptr;
  int measuredHeight = 0;
  // The truncated DataBar's bars are 13 points whatever height is asked for,
  // so its box does not follow the height factor.
  bool heightFollowsFactor = true;
};

BarFixedWidthModifier::Rule const* BarFixedWidthModifier::FindRule(PMString const& name) {
  using M = BarFixedWidthModifier;
  using mossgate::CarriedCheckSymbol;
  using mossgate::RetailSymbol;
  static Rule const kRules[] = {
      {.key = "0xA9B001kISSNPatternName", .modify = &M::modifyISSNInPostscript},
      {.key = "0xA9B001kISBNPatternName", .modify = &M::modifyISBNInPostscript},
      {.key = kUPCAName, .check = RetailSymbol::kUPCA, .modify = &M::modifyUPCAInPostscript},
      {.key = kFIMName, .readsTextOption = false, .modify = &M::modifyFIMInPostscript},
      {.key = "0xA9B001kJapanPostPatternName", .modify = &M::modifyJapanPostInPostscript},
      {.key = "0xA9B001kUPCEPatternName", .check = RetailSymbol::kUPCE, .modify = &M::modifyUPCEInPostscript},
      {.key = "0xA9B001kEAN5PatternName", .modify = &M::modifyGenericEANInPostscript},
      {.key = "0xA9B001kEAN13PatternName", .check = RetailSymbol::kEAN13, .modify = &M::modifyEAN13InPostscript},
      {.key = "0xA9B001kEAN8PatternName", .check = RetailSymbol::kEAN8, .modify = &M::modifyEAN8InPostscript},
      {.key = "0xA9B001kEAN2PatternName", .modify = &M::modifyGenericEANInPostscript},
      {.key = "0xA9B001kRSS14PatternName", .gs1Check = CarriedCheckSymbol::kGTIN14, .measuredHeight = 73},
      {.key = "0xA9B001kRSSLimitedPatternName", .gs1Check = CarriedCheckSymbol::kGTIN14, .measuredHeight = 73},
      {.key = "0xA9B001kdatabartruncatedPatternName",
       .gs1Check = CarriedCheckSymbol::kGTIN14,
       .measuredHeight = 13,
       .heightFollowsFactor = false},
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
  if (!rule) return kFailure;
  if (rule->check && RefuseBadRetailData(data, *rule->check) != kSuccess) return kFailure;
  if (TslMgrParamInfo const* param = data.FindParam(1);
      rule->gs1Check && param &&
      mossgate::RefuseWrongCarriedCheckDigit(*rule->gs1Check, param->GetCurrentValue()->GetPlatformString()) != 0)
    return kFailure;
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
  if (HasTwoAddOns(data)) {
    ShowErrorAlert("0xFFD00kTwoAddOnsStringKey");
    return kFailure;
  }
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
  // The symbol holds 20 symbol characters; a letter takes two (a control
  // character and a digit). The encoder drops what does not fit unsaid.
  if (TslMgrParamInfo const* param = data.FindParam(1)) {
    int characters = 0;
    for (char c : param->GetCurrentValue()->GetPlatformString()) characters += c >= 'A' && c <= 'Z' ? 2 : 1;
    if (characters > 20) {
      ShowErrorAlert("0xFFD00kJapanPostTooLong");
      return kFailure;
    }
  }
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

ErrorCode BarFixedWidthModifier::startBookInPostscript(TslMgrPatternData& data, BookBox& box) {
  box.s = HeightFactor(data);
  SetEANTextOffset(data);
  PMString topFont;
  if (GetStringTessalyParamValue(data, Key("0xA9B00kBarcodeTopFont"), topFont) == kSuccess &&
      SetFontAndStyleInPostscript(data, m_LastTopFontName, topFont, Key("0xA9B00kBarcodeTopFont"),
                                  Key("0xA9B00kBarcodeTopFontStyle"), Text("barcodeISBNTopFontPlaceholder"),
                                  Text("barcodeDocumentNeededResources2Placeholder")) == kFailure)
    return kFailure;
  box.topSize = int(GetNumericTessalyParamValue(data, Key("0xA9B00kBarcodeTopFontsize"), PMReal(9)).GetValue());
  int const p = int(GetNumericTessalyParamValue(data, Key("0xA9B00kBarcodeTopFontposition"), PMReal(0)).GetValue());
  data.ReplaceInTemplate("barcodeTopFontPosPlaceholder",
                         AppendNumberToString(Text("/isbnpos "), PMReal(p) + 73 * box.s + 1), 0);
  box.h = 73 * box.s + p;
  box.W = 100;
  box.x = 0;
  box.y = 0;
  return kSuccess;
}

std::string BarFixedWidthModifier::placeBookAddOn(TslMgrPatternData& data, BookBox const& box, int x) {
  PMString position = AppendNumberToString(Text(""), x);
  position.Append(" ");
  position = AppendNumberToString(position, int(box.y.GetValue()));
  position.Append(" ");
  data.ReplaceInTemplate("kISBN_EAN5Placeholder", position, 0);
  setVerticalScale(data, box.s, "strechfactorplaceholder");
  setVerticalScale(data, box.s * 0.85, "kSuffixTextStrechFactorPlaceholder");
  PMString suffix = Text("");
  GetStringTessalyParamValue(data, Key("0xA9B00kISBNSuffixParamName"), suffix);
  return suffix.GetPlatformString();
}

ErrorCode BarFixedWidthModifier::modifyISSNInPostscript(TslMgrPatternData& data, short t) {
  if (data.FindParam(Key("0xA9B00kISSNParamName"))) {
    TslMgrParamInfo const* param = data.FindParam(Key("0xA9B00kISSNParamName"));
    std::string const written = param->GetCurrentValue()->GetPlatformString();
    std::string const issn = BookNumber(data, "0xA9B00kISSNParamName");
    // Serial number and variant must be digits: the symbol is made of them.
    bool const wellFormed = written.substr(0, written.find(' ')).find('-') != std::string::npos &&
                            (issn.size() == 9 || issn.size() == 10) && IsDigits(issn.substr(0, 9));
    if (!wellFormed) {
      TslMgrModifierBase::ShowErrorAlert("0xFFD00kISSNInvalidBarcodeStringKey");
      return kFailure;
    }
    // A given check character is shown as it stands, so a wrong one is refused.
    char const expected = ISSNCheckCharacter(issn);
    if (issn.size() == 10 && issn[9] != expected) return RefuseWrongCheckCharacter(written.substr(0, written.find(' ')), expected);
  }
  if (HasTwoAddOns(data)) {
    TslMgrModifierBase::ShowErrorAlert("0xFFD00kTwoAddOnsStringKey");
    return kFailure;
  }
  BookBox box;
  if (startBookInPostscript(data, box) != kSuccess) return kFailure;
  if (t) {
    box.h += 10;
    box.x = 12;
    box.y = 11;
    if (box.topSize >= 10) {
      box.h += box.topSize - 9;
      box.W = 10 * (box.topSize - 9) + 100;
    }
  }
  // Without text the symbol is not shifted by the text's room, and neither is the add-on.
  std::string const suffixText = placeBookAddOn(data, box, t ? 120 : 110);
  if (suffixText.empty()) {
    data.ReplaceInTemplate("kISBN_EAN2IncludeBarcodePlaceholder", Text("%"), 0);
    data.ReplaceInTemplate("kISBN_EAN5IncludeBarcodePlaceholder", Text("%"), 0);
  } else if (IsDigits(suffixText) && (suffixText.size() == 2 || suffixText.size() == 5)) {
    box.W += suffixText.size() == 5 ? 65 : 37;
    bool const five = suffixText.size() == 5;
    data.ReplaceInTemplate("kISBN_EAN2IncludeBarcodePlaceholder", Text(five ? "%" : ""), 0);
    data.ReplaceInTemplate("kISBN_EAN5IncludeBarcodePlaceholder", Text(five ? "" : "%"), 0);
  } else {
    TslMgrModifierBase::ShowErrorAlert("0xA9B00kISSNInvalidSuffixStringKey");
    return kFailure;
  }
  // An add-on written into the data is drawn beside the symbol too.
  if (HasBlank(data)) box.W += getSuffixInDataWidth(data);
  box.h += box.y;
  box.W += box.x;
  SetBoundsAndTransform(data, box.h, box.W, box.x, box.y);
  return kSuccess;
}

ErrorCode BarFixedWidthModifier::modifyISBNInPostscript(TslMgrPatternData& data, short t) {
  bool const dual = GetBoolOptionInPostscript(data, Key("0xA9B00kDualISBNOption"));
  if (data.FindParam(Key("0xA9B00kISBNParamName"))) {
    // Counted without the add-on, so an add-on after a blank works in both
    // layouts. The procedure handles only these counts, and an "X" only as an
    // ISBN-10 check character.
    std::string const isbn = BookNumber(data, "0xA9B00kISBNParamName");
    size_t const n = isbn.size();
    bool const counted = n == 9 || n == 10 || n == 12 || n == 13;
    if (!counted || !IsDigits(isbn.substr(0, n == 10 ? 9 : n))) {
      TslMgrModifierBase::ShowErrorAlert("0xFFD00kDualISBNInvalidBarcodeStringKey");
      return kFailure;
    }
    // Only the book prefixes make an ISBN-13 (and only 978 an ISBN-10 too).
    if (n >= 12 && isbn.compare(0, 3, "978") != 0 && isbn.compare(0, 3, "979") != 0) {
      TslMgrModifierBase::ShowErrorAlert("0xFFD00kISBNPrefixStringKey");
      return kFailure;
    }
    // The text shows a given check character as typed, the bars the computed one.
    char const expected = BookCheckCharacter(isbn);
    if ((n == 10 || n == 13) && isbn[n - 1] != expected) {
      std::string const written = data.FindParam(Key("0xA9B00kISBNParamName"))->GetCurrentValue()->GetPlatformString();
      return RefuseWrongCheckCharacter(written.substr(0, written.find(' ')), expected);
    }
  }
  if (HasTwoAddOns(data)) {
    TslMgrModifierBase::ShowErrorAlert("0xFFD00kTwoAddOnsStringKey");
    return kFailure;
  }
  data.ReplaceInTemplate("kISBN_DualNumberBarcodePlaceholder", Text(dual ? "/dualnumber true" : ""), 0);
  BookBox box;
  if (startBookInPostscript(data, box) != kSuccess) return kFailure;
  int L = 0;
  if (t) {
    box.h += dual ? 23 : 10;
    box.x = 12;
    box.y = 11;
    if (box.topSize >= 10) {
      int const k = box.topSize - 9;
      box.W = (dual ? 15 : 10) * k + 100;
      box.h += dual ? 2 * k : k;
    }
  }
  PMString strip = Text("");
  bool const lead = t && GetBoolOptionInPostscript(data, Key("0xA9B00kLeadEANOption"));
  if (lead) {
    box.x += 5;
    L = 5;
  }
  if (t) GetStringTessalyParamValue(data, Key("0xA9B00kStrippableOption"), strip);
  data.ReplaceInTemplate("kISBN_LeadEANBarcodePlaceholder", Text(lead ? "" : "%"), 0);
  bool const stripShown = !strip.IsEmpty() && strip != PMString("No symbol");
  if (!stripShown) {
    data.ReplaceInTemplate("kISBN_StripBarcodePlaceholder", Text("%"), 0);
  } else {
    box.W += L + 22;
    data.ReplaceInTemplate("kISBN_StripBarcodePlaceholder", Text(""), 0);
    data.ReplaceInTemplate("kISBN_StripOptionBarcodePlaceholder",
                           Text(strip == PMString("Strippable") ? "/includestrip true" : ""), 0);
  }
  bool const w = SetBoolOptionInPostscript(Key("0xA9B00kWhitespaceOption"),
                                           Text("kISBN_EAN5WhitespaceBarcodePlaceholder"),
                                           Text("/guardwhitespace true"), data, 0);
  if (w) box.W += 6;
  // The add-on: its box width, its calls, the strip's place and the text lines' width.
  std::string const suffixText = placeBookAddOn(data, box, (t ? 120 : 110) + L);
  if (!suffixText.empty() && (!IsDigits(suffixText) || (suffixText.size() != 2 && suffixText.size() != 5))) {
    TslMgrModifierBase::ShowErrorAlert("0xA9B00kISBNInvalidSuffixStringKey");
    return kFailure;
  }
  struct AddOnRow {
    int width;
    char const* e5;
    char const* e2;
    int stripX;
    int end;
  };
  static AddOnRow const kNone{0, "%", "%", 64, 112}, kTwo{37, "%", "", 81, 149}, kFive{65, "", "%", 95, 177};
  AddOnRow const& addOn = suffixText.empty() ? kNone : suffixText.size() == 2 ? kTwo : kFive;
  box.W += addOn.width;
  data.ReplaceInTemplate("kISBN_StripXPosBarcodePlaceholder",
                         AppendNumberToString(Text("/stripxpos "), addOn.stripX + L), 0);
  data.ReplaceInTemplate("kISBN_StripYPosBarcodePlaceholder", Text("/stripypos 45"), 0);
  data.ReplaceInTemplate("kISBN_EAN5IncludeBarcodePlaceholder", Text(addOn.e5), 0);
  data.ReplaceInTemplate("kISBN_EAN2IncludeBarcodePlaceholder", Text(addOn.e2), 0);
  data.ReplaceInTemplate("kISBN_WhitespaceBarcodePlaceholder",
                         Text(suffixText.empty() && w ? "/guardwhitespace true" : ""), 0);

  // The free text lines go inside PostScript strings: written as string data.
  PMString line1 = Text(""), line2 = Text("");
  GetStringTessalyParamValue(data, Key("0xA9B00kTextLine1ParamName"), line1);
  GetStringTessalyParamValue(data, Key("0xA9B00kTextLine2ParamName"), line2);
  std::string const t1 = line1.GetPlatformString(), t2 = line2.GetPlatformString();
  int const f = int(GetNumericTessalyParamValue(data, Key("0xA9B00kBarcodeFontsize"), PMReal(9)).GetValue());
  int const q = (f - 9) / 2;
  int const end = addOn.end + (stripShown ? 22 : 0) + L;
  bool const hide = GetBoolOptionInPostscript(data, Key("0xA9B00kHideTextLine1Option"));
  auto write = [&](char const* placeholder, std::string const& text) {
    data.ReplaceInTemplate(placeholder, Text(mossgate::EscapePostScriptString(text)), 0);
  };
  auto writeNumber = [&](char const* placeholder, PMReal const& value) {
    data.ReplaceInTemplate(placeholder, AppendNumberToString(Text(""), value), 0);
  };
  if (!t1.empty() && !t2.empty()) {
    PMReal const before = box.h;
    box.h += 30;
    PMReal y1 = before + 30 - 5, y2 = before + 30 - 15;
    if (f >= 10) {
      box.h += 2 * (f - 9);
      y1 += 1.5 * (f - 9);
      y2 += q;
    }
    writeNumber("kTextLine1YPosPlaceholder", y1);
    writeNumber("kTextLine2YPosPlaceholder", y2);
    write("kTextLine1Placeholder", t1);
    write("kTextLine2Placeholder", t2);
    writeNumber("kTextLineEndPlaceholder", PMReal(end));
    data.SetShouldUseParameterInFileName(1, 18);
    data.ReplaceInTemplate("kTextLine1EnablePlaceholder", Text(hide ? "%" : ""), 0);
    data.ReplaceInTemplate("kTextLine2EnablePlaceholder", Text(""), 0);
    if (hide) box.h = y1 - box.y;
  } else if (!t1.empty() || !t2.empty()) {
    // A single line is drawn in the second line's place.
    PMReal const before = box.h;
    box.h += 20;
    PMReal y2 = before + 20 - 5;
    if (f >= 10) {
      box.h += q;
      y2 -= 0.125 * q;
    }
    writeNumber("kTextLine2YPosPlaceholder", y2);
    write("kTextLine2Placeholder", t2.empty() ? t1 : t2);
    writeNumber("kTextLineEndPlaceholder", PMReal(end));
    if (t2.empty())
      data.SetShouldUseParameterInFileName(1, 18);
    else
      data.SetShouldNotUseParameterInFileName(1, 18);
    data.ReplaceInTemplate("kTextLine1EnablePlaceholder", Text("%"), 0);
    data.ReplaceInTemplate("kTextLine2EnablePlaceholder", Text(""), 0);
  } else {
    data.SetShouldNotUseParameterInFileName(1, 18);
    data.ReplaceInTemplate("kTextLine1EnablePlaceholder", Text("%"), 0);
    data.ReplaceInTemplate("kTextLine2EnablePlaceholder", Text("%"), 0);
  }
  box.h += box.y;
  box.W += box.x + getSuffixInDataWidth(data);
  // The two number lines are wider than the bars and their text room, by
  // how much depends on the top font: the box takes what they draw.
  if (dual && t) fitBookBoxToDrawing(data, box);
  SetBoundsAndTransform(data, box.h, box.W, box.x, box.y);
  return kSuccess;
}

void BarFixedWidthModifier::fitBookBoxToDrawing(TslMgrPatternData& data, BookBox& box) {
  TslMgrPatternData copy(data);
  if (PostModify(copy) != kSuccess) return;
  PMRect drawn(0, 0, 0, 0);
  if (MeasurePatternBounds(copy, &drawn) != kSuccess) return;
  data.m_MeasuredTrial = copy.m_MeasuredTrial;
  // The drawing's bounds from the symbol's origin, y downwards.
  if (-drawn.left > box.x) {
    box.W += -drawn.left - box.x;
    box.x = -drawn.left;
  }
  if (box.x + drawn.right > box.W) box.W = box.x + drawn.right;
  if (-drawn.top > box.h - box.y) box.h = box.y - drawn.top;
}
