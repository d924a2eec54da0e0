#pragma once
// Parameter values go into PostScript as data, never as code: text as the
// body of a PostScript string, numbers from the parsed number, booleans and
// colours only in the forms this system writes.
#include <string>

#include "host/base/PMString.h"

class TslMgrParamInfo;

namespace mossgate {

// The body of a PostScript string: "\", "(" and ")" get a backslash, bytes
// outside 0x20-0x7E become "\ooo", and no placeholder of a template ("~!~",
// "placeholder", "alttextoption") stands whole in it (its first character
// becomes "\ooo" too), so a value written is never filled again.
std::string EscapePostScriptString(std::string const& bytes);

// True for the colour texts the system writes: empty, four numbers and
// "setcmykcolor", or the four numbers, an escaped name in parentheses,
// "findcmykcustomcolor", the tint and "setcustomcolor"; any white space may
// stand between and around the tokens (older releases wrote it so).
bool IsSystemColorText(std::string const& text);
// The same test; a text that passes is given with single blanks between its
// tokens, no white space in front and at most one blank at the end.
bool NormalizedColorText(std::string const& text, std::string* normalized);

// True when the value is exactly one of the parameter's possible values.
bool IsPossibleValue(TslMgrParamInfo const& param, PMString const& value);

// The text that replaces the parameter's placeholder; false when the value
// cannot be written safely (a number that does not parse, a boolean that is
// neither "true" nor "false", a colour in no form of the system, a choice
// that is none of the parameter's possible values).
bool PostScriptValueText(TslMgrParamInfo const& param, std::string* text);

}  // namespace mossgate
