/*
 * Turns a barcode row into a finished pattern in two passes: the template pieces are resolved to
 * views and joined into one text, then the parameter rows are added in order. A single counter
 * runs through all the rows and is raised for each parameter, so the order of the rows is the
 * numbering of the parameters. Most kinds go through the provider's add helpers. Text, choice and
 * ruled integer parameters are put together here, because their validation rules have to be on the
 * record before it joins the pattern.
 */
#include "barcodebase/BarcodePatternRow.h"

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "barcodebase/CBarcodePatternProvider.h"
#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrPrivateUtils.h"
#include "barcodebase/LinearKeys.h"
#include "patterndata/TslMgrFontUtils.h"
#include "host/objects/Utils.h"

namespace paramkey = stvx::paramkey;

namespace mossgate {
namespace {

// A piece's text; a section is viewed where the build cut it, *own holds any
// other text the piece makes.
std::string_view PieceText(CBarcodePatternProvider const& provider, TemplatePiece const& piece, std::string* own) {
  // The view returned points at the row's literal, at a string inside the provider or at *own. All
  // three must stay alive and unchanged until BuildBarcodePattern has joined the pieces.
  switch (piece.kind) {
    case TemplatePiece::kLiteral:
      return piece.text;
    case TemplatePiece::kProviderText:
      return provider.*piece.member;
    case TemplatePiece::kSection:
      return provider.PostScriptSection(piece.text, own);
    case TemplatePiece::kFontPositionAndInkSpread: {
      std::ostringstream text;
      provider.addFontPositionAndInkspreadParamsToTemplate(text);
      *own = std::move(text).str();
      return *own;
    }
  }
  // A kind outside the enum gives an empty view, which adds nothing to the template.
  return {};
}

void AddRules(TslMgrParamInfo& param, BarcodeParamRow const& row) {
  for (ParamRule const& rule : row.rules) param.AddValidation(rule.expression, rule.mustMatch, PMString(rule.errorKey));
}

// Builds the record, puts the row's rules and then the base rule on it, and only then hands it to
// the pattern.
void AddText(CBarcodePatternProvider const& provider, TslMgrPatternData& data, BarcodeParamRow const& row, int number) {
  TslMgrParamInfo param;
  PMString value(row.value, PMString::kNotTranslatable);
  // The zeros are only fillers for limits the row leaves out. Set receives a null pointer in that
  // case, so a given limit of 0 stays distinct from no limit at all.
  int const maxChars = row.maxChars.value_or(0), minChars = row.minChars.value_or(0);
  param.Set(PMString(row.key), ITslMgrData::kTextParam, number, &value, nullptr, nullptr, nullptr, nullptr,
            row.widgetFlags, row.maxChars ? &maxChars : nullptr, row.minChars ? &minChars : nullptr);
  AddRules(param, row);
  if (row.baseRule) (provider.*row.baseRule)(param);
  data.AddParam(param);
}

// A choice that is a string key is stored as a key; the empty choice is plain text.
PMString ChoiceText(char const* text, bool isKey) {
  return isKey && *text ? PMString(text) : PMString(text, PMString::kNotTranslatable);
}

// The default and the choices go through the same ChoiceText, so the default is stored in the same
// form, key or plain text, as its entry in the list.
void AddChoice(TslMgrPatternData& data, BarcodeParamRow const& row, int number) {
  TslMgrParamInfo param;
  PMString value = ChoiceText(row.value, row.choiceKeys);
  std::vector<PMString> choices;
  for (char const* choice : row.choices) choices.push_back(ChoiceText(choice, row.choiceKeys));
  param.Set(PMString(row.key), ITslMgrData::kChoiceParam, number, &value, &choices, nullptr, nullptr, nullptr,
            row.widgetFlags, nullptr, nullptr);
  AddRules(param, row);
  data.AddParam(param);
}

// Without rules the provider's addIntegerParam does the work. That helper adds its record straight
// away and leaves no moment to attach rules, so a row with rules has its record built here.
void AddInteger(CBarcodePatternProvider const& provider, TslMgrPatternData& data, BarcodeParamRow const& row,
                int number) {
  // An empty value means no default, while "0" is a real default of 0. A given value must begin
  // with a number when the row has no rules, because std::stoi throws when it finds none.
  bool const given = *row.value != '\0';
  if (row.rules.empty()) {
    int const low = row.lowest.value_or(0), high = row.highest.value_or(0);
    int const value = given ? std::stoi(row.value) : 0;
    provider.addIntegerParam(data, PMString(row.key), number, row.widgetFlags, row.lowest ? &low : nullptr,
                             row.highest ? &high : nullptr, given ? &value : nullptr);
    return;
  }
  // With rules the record is set directly; its own limits hold unless given.
  TslMgrParamInfo param;
  // On this path the default is passed on as the text written in the row, without being parsed.
  PMString value(row.value, PMString::kNotTranslatable);
  PMReal const low(row.lowest.value_or(0)), high(row.highest.value_or(0));
  param.Set(PMString(row.key), ITslMgrData::kIntegerParam, number, &value, nullptr, nullptr,
            row.lowest ? &low : nullptr, row.highest ? &high : nullptr, row.widgetFlags, nullptr, nullptr);
  AddRules(param, row);
  data.AddParam(param);
}

// The text above the bars cannot be moved down more than this: further down
// the library cannot place it and the symbol is not made.
constexpr int kTopFontLowest = -50;

// Adds the row's parameters numbered from counter + 1; counter ends on the last of them.
void AddParams(CBarcodePatternProvider const& provider, TslMgrPatternData& data, BarcodeParamRow const& row,
               int& counter) {
  // Each record takes the next number. With counter at 4, a kText row gets number 5 and leaves
  // counter at 5, while a kFixedFontBlock takes 5 to 8 and leaves it at 8.
  switch (row.kind) {
    case BarcodeParamRow::kText:
      AddText(provider, data, row, ++counter);
      return;
    case BarcodeParamRow::kAltText:
      // Adding the parameter cannot be refused; without the core there is none to add.
      if (Utils<ITslMgrPrivateUtils> utils; utils) (void)utils->AddAlttextParam(&data, counter + 1);
      ++counter;
      return;
    case BarcodeParamRow::kBool:
      provider.addBoolParam(data, PMString(row.key), ++counter, row.widgetFlags, row.on ? 1 : 0);
      return;
    case BarcodeParamRow::kChoice:
      AddChoice(data, row, ++counter);
      return;
    case BarcodeParamRow::kInteger:
      AddInteger(provider, data, row, ++counter);
      return;
    case BarcodeParamRow::kPercentage:
      provider.addPercentageParam(data, PMString(row.key), ++counter, row.widgetFlags, PMReal(row.defaultValue));
      // addPercentageParam sets no limits, so they are written onto the record it has just
      // appended. These lines must directly follow that call, as back() would otherwise be another
      // parameter.
      if (row.lowest) data.m_Params.back().m_Min = PMReal(*row.lowest);
      if (row.highest) data.m_Params.back().m_Max = PMReal(*row.highest);
      return;
    case BarcodeParamRow::kMeasurement:
      provider.addMeasurementParam(data, PMString(row.key), ++counter, row.widgetFlags, PMReal(row.minimum),
                                   PMReal(row.maximum), PMReal(row.defaultValue));
      return;
    case BarcodeParamRow::kInkSpread:
      provider.addInkSpreadParam(data, PMString(row.key), ++counter, row.widgetFlags);
      return;
    case BarcodeParamRow::kColor:
      provider.addColorParam(data, ++counter);
      return;
    case BarcodeParamRow::kFixedFontBlock: {
      bool const top = row.topFont;
      // The style has to follow the font at once, because addFontParam links its record to the
      // number after its own.
      provider.addFontParam(data, PMString(top ? paramkey::kBarcodeTopFont : paramkey::kBarcodeFont), ++counter,
                            kWidgetFlagsNone);
      provider.addFontStyleParam(data, PMString(top ? paramkey::kBarcodeTopFontStyle : paramkey::kBarcodeFontStyle),
                                 ++counter, kWidgetFlagsNone);
      // A defaultValue of 0 counts as not given: 0 makes the size 10, while 7 stays 7.
      provider.addMeasurementParam(data, PMString(top ? paramkey::kBarcodeTopFontSize : paramkey::kBarcodeFontSize),
                                   ++counter, kWidgetFlagsEntry, PMReal(row.minimum), PMReal(row.maximum),
                                   PMReal(row.defaultValue ? row.defaultValue : 10));
      TslMgrFontUtils().AddFontYPositionParam(
          data, PMString(top ? paramkey::kBarcodeTopFontPosition : paramkey::kBarcodeFontYPosition), ++counter,
          kWidgetFlagsEntry, PMReal(top ? kTopFontLowest : -500), PMReal(500), 0);
      return;
    }
    case BarcodeParamRow::kFontBlock:
      provider.addFontParamsToPattern(data, counter);
      return;
  }
}

}  // namespace

TslMgrPatternData BuildBarcodePattern(CBarcodePatternProvider const& provider, BarcodePatternRow const& row) {
  // Templates run to hundreds of kilobytes: each piece is copied once, into
  // a text of the whole length.
  std::vector<std::string> own(row.pieces.size());
  // The strings in own are all created beforehand and that vector never grows, so a view into
  // own[i] stays valid while later pieces are resolved.
  std::vector<std::string_view> pieces;
  pieces.reserve(row.pieces.size());
  std::size_t length = 0;
  for (std::size_t i = 0; i < row.pieces.size(); ++i) {
    pieces.push_back(PieceText(provider, row.pieces[i], &own[i]));
    length += pieces.back().size();
  }
  std::string text;
  // With pieces of 10, 300 and 25 characters, 335 are reserved and the appends below need no
  // further allocation.
  text.reserve(length);
  for (std::string_view piece : pieces) text.append(piece);
  // The joined text is moved into the pattern, which avoids one more copy of it.
  TslMgrPatternData data(std::move(text));
  int counter = 0;
  for (BarcodeParamRow const& param : row.params) AddParams(provider, data, param, counter);
  data.SetShouldUseParameterInFileName(1, 1);
  // The name is a string key, so it is made without the kNotTranslatable mark that literal values
  // carry.
  data.SetName(PMString(row.name));
  return data;
}

}  // namespace mossgate
