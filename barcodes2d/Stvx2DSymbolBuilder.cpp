// Building a pattern from its row.
#include <sstream>

#include "Stvx2DPatternProvider.h"
#include "Stvx2DSymbolRow.h"

namespace {

PMString Literal(char const* text) { return PMString(text ? text : "", PMString::kNotTranslatable); }

// An empty string stays literal text even among keys. With isKey set the text is read at once, so
// it must not be null.
PMString Choice(char const* text, bool isKey) { return isKey && *text ? PMString(text) : Literal(text); }

}  // namespace

// Writes the template text, then adds one parameter per row entry: through the base's typed
// helpers, or as a record filled here for other types and for integers with rules.
TslMgrPatternData Stvx2DPatternProvider::BuildSymbol(stvx2d::SymbolRow const& row) const {
  std::ostringstream text;
  text << this->*row.header << this->*row.renderer;
  if (row.cachedEncoder)
    text << this->*row.cachedEncoder;
  else
    text << getPostScriptSegment(row.encoderSection);
  text << stvx2d::kCallHead << row.options << m_ResourceCall;
  TslMgrPatternData data(text.str());

  // Numbers count from 1 in row order: two entries get 1 and 2, and the colour gets 3. PostModify
  // reads the data as parameter 1, so that entry must come first.
  int number = 0;
  for (stvx2d::ParamRow const& p : row.params) {
    ++number;
    PMString const name(p.key);
    switch (p.type) {
      case ITslMgrData::kBooleanParam:
        addBoolParam(data, name, number, p.flags, std::string(p.value) == "true" ? 1 : 0);
        continue;
      case ITslMgrData::kPercentParam:
        addPercentageParam(data, name, number, p.flags, PMReal(std::stod(p.value)));
        continue;
      case ITslMgrData::kIntegerParam:
        if (!p.rules.empty()) break;  // set directly, with the record's limits
        {
          // A missing limit becomes 0 here but goes on as a null pointer, so a minimum of 0
          // differs from none.
          int const low = p.minimum.value_or(0), high = p.maximum.value_or(0);
          int const initial = p.value ? std::stoi(p.value) : 0;
          addIntegerParam(data, name, number, p.flags, p.minimum ? &low : nullptr, p.maximum ? &high : nullptr,
                          p.value ? &initial : nullptr);
        }
        continue;
      default:
        break;
    }
    TslMgrParamInfo param;
    PMString value = p.value ? Choice(p.value, p.choicesAreKeys) : Literal("");
    std::vector<PMString> choices;
    for (char const* c : p.choices) choices.push_back(Choice(c, p.choicesAreKeys));
    PMReal const low(p.minimum.value_or(0)), high(p.maximum.value_or(0));
    param.Set(name, p.type, number, &value, choices.empty() ? nullptr : &choices, nullptr,
              p.minimum ? &low : nullptr, p.maximum ? &high : nullptr, p.flags, nullptr, nullptr);
    for (stvx2d::Rule const& rule : p.rules) param.AddValidation(rule.expression, rule.mustMatch, PMString(rule.errorKey));
    data.AddParam(param);
  }
  addColorParam(data, number + 1);
  data.SetShouldUseParameterInFileName(1, 1);
  // adjustBounds and refuseInvalidData find their table row by this name; without a match they
  // skip the correction and the check.
  data.SetName(PMString(row.key));
  return data;
}
