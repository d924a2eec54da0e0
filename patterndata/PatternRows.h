#pragma once
// Patterns written from rows of data: the template text and one row per
// parameter, in list order. A provider adds a pattern by adding rows.
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "values/TslMgrParamInfo.h"
#include "values/TslMgrPatternData.h"
#include "values/TslMgrWidgetFlags.h"

namespace mossgate {

// A validation rule of a parameter row.
struct ParamRule {
  std::string expression;
  bool mustMatch = false;
  const char* errorKey = "";
};

// One parameter. What a row does not give keeps the record's setting.
struct ParamRow {
  const char* key;
  TslMgrParamType type;
  const char* value;
  std::vector<PMString> choices = {};
  std::optional<double> minimum = {};
  std::optional<double> maximum = {};
  int number = 0;  // the placeholder's number; 0 for the position
  int widgetFlags = kWidgetFlagsNone;
  std::optional<int> maxChars = {};
  std::optional<int> minChars = {};
  std::optional<int> decimalShift = {};
  std::vector<ParamRule> rules = {};
};

// Possible values from their texts.
std::vector<PMString> Choices(std::initializer_list<const char*> texts);

// The first lines of every pattern's EPS: the header, the box line with the
// given box ("~!~w ~!~h " for the frame) and, when asked, the data line.
std::string PatternHeader(std::string const& box, bool documentDataLine = true);

// The pattern of that name key from its template text and its rows. With a
// shared record each row is set on it in turn, so limits a row does not
// give stay from the row before; without one each row gets a fresh record.
TslMgrPatternData PatternFromRows(const char* name, std::string const& text, std::vector<ParamRow> const& rows,
                                  TslMgrParamInfo* shared = nullptr);

}  // namespace mossgate
