#pragma once
// Parameter values go into PostScript as data, never as code: text as the
// body of a PostScript string, numbers from the parsed number, booleans and
// colours only in the forms this system writes.
#include <string>

class TslMgrParamInfo;

namespace mossgate {

// The body of a PostScript string: "\", "(" and ")" get a backslash, bytes
// outside 0x20-0x7E become "\ooo".
std::string EscapePostScriptString(std::string const& bytes);

// True for the colour texts the system writes: empty, four numbers each
// followed by a blank and "setcmykcolor" (a trailing blank allowed), or the
// four numbers, an escaped name in parentheses, "findcmykcustomcolor", the
// tint and "setcustomcolor".
bool IsSystemColorText(std::string const& text);

// The text that replaces the parameter's placeholder; false when the value
// cannot be written safely (a number that does not parse, a boolean that is
// neither "true" nor "false", a colour in no form of the system).
bool PostScriptValueText(TslMgrParamInfo const& param, std::string* text);

}  // namespace mossgate
