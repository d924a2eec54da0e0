#include "BarcodePatternRow.h"

#include <sstream>

#include "CBarcodePatternProvider.h"
#include "ITslMgrPrivateUtils.h"
#include "TslMgrFontUtils.h"
#include "host/objects/Application.h"

namespace mossgate {
namespace {

void WritePiece(CBarcodePatternProvider const& provider, TemplatePiece const& piece, std::ostringstream& text) {
  switch (piece.kind) {
    case TemplatePiece::kLiteral:
      text << piece.text;
      return;
    case TemplatePiece::kProviderText:
      text << provider.*piece.member;
      return;
    case TemplatePiece::kSection:
      text << provider.getPostScriptSegment(piece.text);
      return;
    case TemplatePiece::kFontPositionAndInkSpread:
      provider.addFontPositionAndInkspreadParamsToTemplate(text);
      return;
  }
}

void AddText(CBarcodePatternProvider const& provider, TslMgrPatternData& data, BarcodeParamRow const& row, int number) {
  TslMgrParamInfo param;
  PMString value(row.value, PMString::kNotTranslatable);
  int const maxChars = row.maxChars.value_or(0), minChars = row.minChars.value_or(0);
  param.Set(PMString(row.key), ITslMgrData::kTextParam, number, &value, nullptr, nullptr, nullptr, nullptr,
            row.widgetFlags, row.maxChars ? &maxChars : nullptr, row.minChars ? &minChars : nullptr);
  for (ParamRule const& rule : row.rules) param.AddValidation(rule.expression, rule.mustMatch, PMString(rule.errorKey));
  if (row.baseRule) (provider.*row.baseRule)(param);
  data.AddParam(param);
}

void AddChoice(TslMgrPatternData& data, BarcodeParamRow const& row, int number) {
  TslMgrParamInfo param;
  PMString value(row.value, PMString::kNotTranslatable);
  std::vector<PMString> choices;
  for (char const* choice : row.choices) choices.emplace_back(choice, PMString::kNotTranslatable);
  param.Set(PMString(row.key), ITslMgrData::kChoiceParam, number, &value, &choices, nullptr, nullptr, nullptr,
            row.widgetFlags, nullptr, nullptr);
  data.AddParam(param);
}

// Adds the row's parameters numbered from counter + 1; counter ends on the last of them.
void AddParams(CBarcodePatternProvider const& provider, TslMgrPatternData& data, BarcodeParamRow const& row,
               int& counter) {
  switch (row.kind) {
    case BarcodeParamRow::kText:
      AddText(provider, data, row, ++counter);
      return;
    case BarcodeParamRow::kAltText:
      if (Utils<ITslMgrPrivateUtils> utils; utils) utils->AddAlttextParam(&data, counter + 1);
      ++counter;
      return;
    case BarcodeParamRow::kBool:
      provider.addBoolParam(data, PMString(row.key), ++counter, row.widgetFlags, row.on ? 1 : 0);
      return;
    case BarcodeParamRow::kChoice:
      AddChoice(data, row, ++counter);
      return;
    case BarcodeParamRow::kPercentage:
      provider.addPercentageParam(data, PMString(row.key), ++counter, row.widgetFlags, PMReal(row.defaultValue));
      return;
    case BarcodeParamRow::kInkSpread:
      provider.addInkSpreadParam(data, PMString(row.key), ++counter, row.widgetFlags);
      return;
    case BarcodeParamRow::kColor:
      provider.addColorParam(data, ++counter);
      return;
    case BarcodeParamRow::kFixedFontBlock:
      provider.addFontParam(data, PMString("0xA9B00kBarcodeFont"), ++counter, kWidgetFlagsNone);
      provider.addFontStyleParam(data, PMString("0xA9B00kBarcodeFontStyle"), ++counter, kWidgetFlagsNone);
      provider.addMeasurementParam(data, PMString("0xA9B00kBarcodeFontsize"), ++counter, kWidgetFlagsEntry,
                                   PMReal(row.minimum), PMReal(row.maximum), PMReal(10));
      TslMgrFontUtils().AddFontYPositionParam(data, PMString("0xA9B00kBarcodeFontYPosition"), ++counter,
                                              kWidgetFlagsEntry, PMReal(-500), PMReal(500), 0);
      return;
    case BarcodeParamRow::kFontBlock:
      provider.addFontParamsToPattern(data, counter);
      return;
  }
}

}  // namespace

TslMgrPatternData BuildBarcodePattern(CBarcodePatternProvider const& provider, BarcodePatternRow const& row) {
  std::ostringstream text;
  for (TemplatePiece const& piece : row.pieces) WritePiece(provider, piece, text);
  TslMgrPatternData data(text.str());
  int counter = 0;
  for (BarcodeParamRow const& param : row.params) AddParams(provider, data, param, counter);
  data.SetShouldUseParameterInFileName(1, 1);
  data.SetName(PMString(row.name));
  return data;
}

}  // namespace mossgate
