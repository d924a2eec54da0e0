/*
 * Dispatches a pattern by its name key to the routine that sizes its box and fills its PostScript
 * template, and holds the helpers those routines share. ModifyPattern looks up a row in a static
 * table, writes the include-text option, runs the row's data checks and then calls either the
 * row's own method or the generic measured one. PostModify fills in what does not depend on the
 * symbology's geometry: alternative text, font, ink spread and colour. Both work by replacing
 * placeholders in the pattern data they are given, and a failure can leave some of them already
 * replaced.
 */
#include "barcodebase/BarFixedWidthModifier.h"

#include <optional>
#include <string>

#include "barcodebase/BarFixedWidthShared.h"
#include "barcodebase/CarriedCheckDigit.h"
#include "barcodebase/LinearKeys.h"
#include "barcodebase/RetailCheckDigit.h"
#include "patterndata/TslMgrFontUtils.h"

namespace patternkey = stvx::patternkey;
namespace paramkey = stvx::paramkey;

using namespace fixedwidth;

namespace {

// The bars of DataBar Omni and Limited, and of the truncated form, in points at 100 %.
constexpr int kDataBarHeight = 73;
constexpr int kTruncatedDataBarHeight = 13;

// The retail symbols' data is refused here when the library would refuse it
// while drawing: a wrong check digit, or a UPC-E outside number systems 0 and 1.
ErrorCode RefuseBadRetailData(TslMgrPatternData const& data, mossgate::RetailSymbol symbol) {
  // Parameter 1 holds the symbol's data; a pattern without it passes, as there is nothing to
  // check.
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
  // Reached only by a kind that the switch does not list, which is refused rather than drawn.
  return kFailure;
}

}  // namespace

PMReal BarFixedWidthModifier::HeightFactor(TslMgrPatternData const& data) {
  // A percentage of 50 gives 0.5, and the default of 100 gives 1, the nominal height.
  return GetNumericTessalyParamValue(data, Key(paramkey::kBarcodeHeight), PMReal(100)) / 100;
}

// The placeholder is a parameter because one template can hold several scales: placeBookAddOn
// writes the bars' factor at one and a flatter factor for the add-on's text at another.
void BarFixedWidthModifier::setVerticalScale(TslMgrPatternData& data, PMReal const& factor,
                                             char const* placeholder) {
  PMString const prefix = Text("/height ");
  SetValueInPostscript(factor, Text(placeholder), data, &prefix);
}

void BarFixedWidthModifier::SetEANTextOffset(TslMgrPatternData& data) {
  PMReal const y = GetNumericTessalyParamValue(data, Key(paramkey::kBarcodeFontYPosition), PMReal(0));
  // With no position given the offset is -3; a position of 5 gives 2.
  TslMgrFontUtils().SetFontYPosition(data, y - 3);
}

int BarFixedWidthModifier::getSuffixInDataWidth(TslMgrPatternData const& data) {
  TslMgrParamInfo const* param = data.FindParam(1);
  if (!param) return 0;
  std::string const value = param->GetCurrentValue()->GetPlatformString();
  // The last blank counts, so "977123456 12" yields "12" and the two-digit width. Without a blank
  // the whole value is measured by its length, and any length other than 2 or 5 adds nothing.
  size_t const blank = value.rfind(' ');
  std::string const addOn = blank == std::string::npos ? value : value.substr(blank + 1);
  if (addOn.size() == 2) return kTwoDigitAddOnWidth;
  if (addOn.size() == 5) return kFiveDigitAddOnWidth;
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
  // When null, ModifyPattern falls back to the generic method, the only reader of the two fields
  // below.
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
  // The initializers must name the fields in the order Rule declares them. The table is static, so
  // the returned pointer stays valid after the call; the first matching key wins, so a key needs a
  // single row.
  static Rule const kRules[] = {
      {.key = patternkey::kISSN, .modify = &M::modifyISSNInPostscript},
      {.key = patternkey::kISBN, .modify = &M::modifyISBNInPostscript},
      {.key = patternkey::kUPCA, .check = RetailSymbol::kUPCA, .modify = &M::modifyUPCAInPostscript},
      {.key = patternkey::kFIM, .readsTextOption = false, .modify = &M::modifyFIMInPostscript},
      {.key = patternkey::kJapanPost, .modify = &M::modifyJapanPostInPostscript},
      {.key = patternkey::kUPCE, .check = RetailSymbol::kUPCE, .modify = &M::modifyUPCEInPostscript},
      {.key = patternkey::kEAN5, .modify = &M::modifyGenericEANInPostscript},
      {.key = patternkey::kEAN13, .check = RetailSymbol::kEAN13, .modify = &M::modifyEAN13InPostscript},
      {.key = patternkey::kEAN8, .check = RetailSymbol::kEAN8, .modify = &M::modifyEAN8InPostscript},
      {.key = patternkey::kEAN2, .modify = &M::modifyGenericEANInPostscript},
      {.key = patternkey::kRSS14, .gs1Check = CarriedCheckSymbol::kGTIN14, .measuredHeight = kDataBarHeight},
      {.key = patternkey::kRSSLimited,
       .gs1Check = CarriedCheckSymbol::kGTIN14,
       .measuredHeight = kDataBarHeight},
      {.key = patternkey::kDataBarTruncated,
       .gs1Check = CarriedCheckSymbol::kGTIN14,
       .measuredHeight = kTruncatedDataBarHeight,
       .heightFollowsFactor = false},
  };
  for (Rule const& rule : kRules)
    if (name == Key(rule.key)) return &rule;
  return nullptr;
}

ErrorCode BarFixedWidthModifier::ModifyPattern(TslMgrPatternData& data, UIDRef const& item) {
  m_TargetItemRef = item;
  Rule const* rule = FindRule(*data.GetName());
  short showText = 0;
  // FIM is the one row that skips this, and its method then receives 0. A key without a row still
  // gets the option written before the failure is returned.
  if (!rule || rule->readsTextOption)
    showText = SetBoolOptionInPostscript(Key(paramkey::kIncludeTextOption), Text("textincludeoption"),
                                         Text("/includetext true"), data, 0)
                   ? 1
                   : 0;
  if (!rule) return kFailure;
  // The data checks come before the row's method, so refused data never reaches the box
  // calculation.
  if (rule->check && RefuseBadRetailData(data, *rule->check) != kSuccess) return kFailure;
  if (TslMgrParamInfo const* param = data.FindParam(1);
      rule->gs1Check && param &&
      mossgate::RefuseWrongCarriedCheckDigit(*rule->gs1Check, param->GetCurrentValue()->GetPlatformString()) != 0)
    return kFailure;
  if (rule->modify) return (this->*rule->modify)(data, showText);
  return modifyGenericBarcodeInPostscript(data, showText, rule->measuredHeight, rule->heightFollowsFactor);
}

ErrorCode BarFixedWidthModifier::modifyGenericBarcodeInPostscript(TslMgrPatternData& data, short showText,
                                                                  int symbolHeight, bool heightFollowsFactor) {
  PMReal const heightFactor = HeightFactor(data);
  setVerticalScale(data, heightFactor, "strechfactorplaceholder");
  // At 50 % a 73 point symbol gets a 36.5 point box, while the truncated form keeps 13. The factor
  // itself is written to the template in both cases.
  SymbolBox box{.height = heightFollowsFactor ? PMReal(symbolHeight * heightFactor) : PMReal(symbolHeight)};
  return SetBoundsAndFontPositioning(box, showText, PMReal(0), data);
}

ErrorCode BarFixedWidthModifier::PostModify(TslMgrPatternData& data) {
  // FIM goes without alternative text; for the others a failure here stops the rest.
  if (*data.GetName() != Key(patternkey::kFIM) && SetAltText(data) != kSuccess) return kFailure;
  PMString font;
  // A missing font parameter skips the font step without failing. For a dual-number ISBN with
  // text, fitBookBoxToDrawing also runs this method on a copy of the data, so m_LastFontName is
  // shared between that trial and the real run.
  if (GetStringTessalyParamValue(data, Key(paramkey::kBarcodeFont), font) == kSuccess &&
      SetFontAndStyleInPostscript(data, m_LastFontName, font, Key(paramkey::kBarcodeFont),
                                  Key(paramkey::kBarcodeFontStyle), Text("barcodeFontPlaceholder"),
                                  Text("barcodeDocumentNeededResources1Placeholder")) == kFailure)
    return kFailure;
  SetDoubleValueInPostscript(Key(paramkey::kInkSpread), Text("inkSpreadValuePlaceholder"), data, 1, nullptr);
  if (SetStringParameterInPostscript(data, Key(paramkey::kBarcodeColor), "kBarcodeColorPlaceholder", nullptr,
                                     nullptr) != kSuccess)
    return kFailure;
  return kSuccess;
}
