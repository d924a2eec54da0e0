/*
 * Turns rows of data into a pattern: PatternFromRows starts from the template text, sets each row
 * on a record through SetRow, adds that record, and names the pattern last. Choices and
 * PatternHeader build pieces for the rows and the template text.
 */
#include "patterndata/PatternRows.h"

namespace mossgate {

std::vector<PMString> Choices(std::initializer_list<const char*> texts) {
  std::vector<PMString> choices;
  choices.reserve(texts.size());
  for (const char* t : texts) choices.emplace_back(t, PMString::kNotTranslatable);
  return choices;
}

std::string PatternHeader(std::string const& box, bool documentDataLine) {
  std::string header = "%!PS-Adobe 2.0 EPSF-1.2 \n%%BoundingBox: 0 0 " + box + "\n";
  if (documentDataLine) header += "%%DocumentData: Clean7Bit \n";
  return header;
}

namespace {

void SetRow(TslMgrParamInfo& record, ParamRow const& row, int position) {
  PMString value(row.value, PMString::kNotTranslatable);
  // The zeros only fill the locals: a limit the row does not give is passed on as null, so an
  // absent minimum differs from a minimum of 0.
  PMReal minimum = row.minimum.value_or(0), maximum = row.maximum.value_or(0);
  int maxChars = row.maxChars.value_or(0), minChars = row.minChars.value_or(0);
  record.Set(PMString(row.key), row.type, row.number > 0 ? row.number : position, &value,
             row.choices.empty() ? nullptr : &row.choices, nullptr, row.minimum ? &minimum : nullptr,
             row.maximum ? &maximum : nullptr, row.widgetFlags, row.maxChars ? &maxChars : nullptr,
             row.minChars ? &minChars : nullptr);
  if (row.decimalShift) record.m_DecimalShift = *row.decimalShift;
  for (ParamRule const& rule : row.rules)
    record.AddValidation(rule.expression, rule.mustMatch ? 1 : 0, PMString(rule.errorKey));
}

}  // namespace

TslMgrPatternData PatternFromRows(const char* name, std::string const& text, std::vector<ParamRow> const& rows,
                                  TslMgrParamInfo* shared) {
  TslMgrPatternData pattern(text);
  int position = 0;
  for (ParamRow const& row : rows) {
    TslMgrParamInfo fresh;
    TslMgrParamInfo& record = shared ? *shared : fresh;
    // The position advances for numbered rows too: rows with numbers 0, 7 and 0 become parameters
    // 1, 7 and 3.
    SetRow(record, row, ++position);
    pattern.AddParam(record);
  }
  pattern.SetName(PMString(name));
  return pattern;
}

}  // namespace mossgate
