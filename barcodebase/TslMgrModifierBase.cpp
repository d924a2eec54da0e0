// The option, value, alt-text and number helpers of the modifier base.
#include "barcodebase/TslMgrModifierBase.h"

#include <cstdio>

#include "barcodebase/LinearKeys.h"
#include "patterndata/PostScriptValue.h"
#include "host/base/StringUtils.h"
#include "host/ui/CAlert.h"

namespace paramkey = stvx::paramkey;

namespace {

// SetStringParameterInPostscript recognises the colour by this exact placeholder, so it has to
// change together with the templates and the callers.
constexpr char kColorPlaceholder[] = "kBarcodeColorPlaceholder";

// Marks generated PostScript as plain text, not as a string key to be translated.
PMString Text(std::string const& text) { return PMString(text, PMString::kNotTranslatable); }

}  // namespace

// Forgets the fonts of the previous run; m_TargetItemRef keeps its value.
void TslMgrModifierBase::Reset() {
  m_LastTopFontName.clear();
  m_LastFontName.clear();
}

int TslMgrModifierBase::SetBoolOptionInPostscript(TslMgrPatternData& data, PMString name,
                                                  std::string const& placeholder) {
  TslMgrParamInfo const* param = data.FindParam(name);
  if (!param) return kFailure;
  // The value stands in the options as a PostScript boolean: only the two
  // words, whatever a script or an old document stored.
  bool const on = *param->GetCurrentValue() == PMString("true");
  return data.ReplaceInTemplate(placeholder, Text(on ? "true" : "false"), 0);
}

bool TslMgrModifierBase::SetBoolOptionInPostscript(PMString name, PMString const& placeholder,
                                                   PMString const& optionText, TslMgrPatternData& data,
                                                   short invert) {
  TslMgrParamInfo const* param = data.FindParam(name);
  if (!param) return false;
  bool const on = *param->GetCurrentValue() == PMString("true");
  // With invert 0 the text is written for "true"; with invert 1 it is written for everything else.
  // In the other cases the placeholder is still replaced, by nothing, so that it does not stay in
  // the program.
  bool const write = on ? invert == 0 : invert != 0;
  data.ReplaceInTemplate(placeholder.GetPlatformString(), write ? optionText : Text(""), 0);
  // Reports the parameter's state, not whether optionText was written: "true" with invert 1
  // returns true although the placeholder was emptied.
  return on;
}

void TslMgrModifierBase::SetDoubleValueInPostscript(PMString name, PMString const& placeholder,
                                                    TslMgrPatternData& data, short negate, PMString const* prefix) {
  TslMgrParamInfo const* param = data.FindParam(name);
  if (!param) return;
  double value = param->GetCurrentValue()->GetAsDouble();
  if (negate) value = -value;
  SetValueInPostscript(PMReal(value), placeholder, data, prefix);
}

void TslMgrModifierBase::SetValueInPostscript(PMReal const& value, PMString const& placeholder,
                                              TslMgrPatternData& data, PMString const* prefix) {
  PMString text = prefix ? *prefix : Text("");
  text.AppendNumber(value, -1, kFalse, kFalse);
  data.ReplaceInTemplate(placeholder.GetPlatformString(), text, 0);
}

PMReal TslMgrModifierBase::GetNumericTessalyParamValue(TslMgrPatternData const& data, PMString name,
                                                       PMReal defaultValue) {
  TslMgrParamInfo const* param = data.FindParam(name);
  if (!param) return defaultValue;
  bool error = false;
  double const value = param->GetCurrentValue()->GetAsDouble(&error);
  return error ? defaultValue : PMReal(value);
}

// Because a missing parameter leaves value alone, a caller can preset a default and ignore the
// result, as SetFontPositioning does with the justifications.
ErrorCode TslMgrModifierBase::GetStringTessalyParamValue(TslMgrPatternData const& data, PMString name,
                                                         PMString& value) {
  TslMgrParamInfo const* param = data.FindParam(name);
  if (!param) return kFailure;
  value = *param->GetCurrentValue();
  return kSuccess;
}

ErrorCode TslMgrModifierBase::SetAltText(TslMgrPatternData& data) const {
  TslMgrParamInfo const* param = data.FindParam(PMString(paramkey::kAltTextOption));
  if (!param) return kFailure;
  std::string const value = param->GetCurrentValue()->GetPlatformString();
  // The text becomes the body of a PostScript string, where a stray parenthesis or backslash would
  // change where the string ends, hence the escaping.
  std::string const text = value.empty() ? std::string() : "/alttext (" + mossgate::EscapePostScriptString(value) + ")";
  return data.ReplaceInTemplate("alttextoption", Text(text), 0);
}

int TslMgrModifierBase::SetStringParameterInPostscript(TslMgrPatternData& data, PMString name,
                                                       std::string const& placeholder, std::string const* before,
                                                       std::string const* after) {
  TslMgrParamInfo const* param = data.FindParam(name);
  // A missing parameter is handled like an empty value, so an ordinary placeholder is still
  // cleared.
  std::string value = param ? param->GetCurrentValue()->GetPlatformString() : std::string();
  // The colour line of the EPS header runs as code: only the colour texts the
  // system writes itself may stand there.
  if (placeholder == kColorPlaceholder && !mossgate::NormalizedColorText(value, &value)) return kFailure;
  std::string text = value;
  // An empty value drops the frame as well, so no option name is left without its value. after has
  // an effect only together with before.
  if (before && !value.empty()) {
    // Between "(" and ")" the value is the body of a PostScript string.
    bool const inString = !before->empty() && before->back() == '(' && after && !after->empty() && after->front() == ')';
    // With before "/name (" and after ")", the value a)b is escaped; with before "/name " it is
    // written as it stands.
    text = *before + (inString ? mossgate::EscapePostScriptString(value) : value) + (after ? *after : std::string());
  }
  return data.ReplaceInTemplate(placeholder, Text(text), 0) != kSuccess ? kFailure : kSuccess;
}

// Width and height go into the record, the origin into the template. The translation placeholders
// are used up by the replacement, so call this once the box is final; SetBoundsAndFontPositioning
// does so after measuring.
void TslMgrModifierBase::SetBoundsAndTransform(TslMgrPatternData& data, PMReal const& height, PMReal const& width,
                                               PMReal const& x, PMReal const& y) {
  data.SetWidth(width);
  data.SetHeight(height);
  SetValueInPostscript(x, Text("translateXplaceholder"), data, nullptr);
  SetValueInPostscript(y, Text("translateYplaceholder"), data, nullptr);
}

void TslMgrModifierBase::SetBoundsAndTransform(TslMgrPatternData& data, SymbolBox const& box) {
  // The order is height before width. All four are PMReal, so swapped arguments would compile.
  SetBoundsAndTransform(data, box.height, box.width, box.x, box.y);
}

PMString TslMgrModifierBase::AppendNumberToString(PMString const& text, int n) const {
  PMString result = text;
  // The cast selects the whole-number form of AppendNumber; the overload below formats a PMReal as
  // SetValueInPostscript does.
  result.AppendNumber(int32(n));
  return result;
}

PMString TslMgrModifierBase::AppendNumberToString(PMString const& text, PMReal const& n) const {
  PMString result = text;
  result.AppendNumber(n, -1, kFalse, kFalse);
  return result;
}

bool TslMgrModifierBase::GetBoolOptionInPostscript(TslMgrPatternData const& data, PMString name) {
  TslMgrParamInfo const* param = data.FindParam(name);
  return param && *param->GetCurrentValue() == PMString("true");
}

void TslMgrModifierBase::SetIntegerValueInPostscript(PMString name, std::string const& placeholder,
                                                     TslMgrPatternData& data, char const* prefix) {
  TslMgrParamInfo const* param = data.FindParam(name);
  if (!param) return;
  // The number is written from the parsed value; a text that is no whole
  // number leaves the option out, so the encoder takes its default.
  PMString text = Text("");
  PMString const& value = *param->GetCurrentValue();
  // Starts as true so that an empty value, which is not parsed at all, counts as no number and
  // does not become 0. With prefix "n=", the value "7" gives "n=7" and "" gives nothing.
  bool error = true;
  int32 const number = value.IsEmpty() ? 0 : value.GetAsNumber(&error);
  if (!error) {
    if (prefix) text.Append(prefix);
    text.AppendNumber(number);
  }
  data.ReplaceInTemplate(placeholder, text, 0);
}

PMString TslMgrModifierBase::ConvertStringToHex(PMString const& text) {
  std::string const bytes = text.GetPlatformString();
  std::string hex;
  hex.reserve(bytes.size() * 2);
  // Unsigned matters: as a negative char, byte E9 would be widened to ffffffe9 and come out as
  // "ff".
  for (unsigned char c : bytes) {
    // Two digits and the terminating null, which the append below leaves out.
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02x", c);
    hex.append(digits, 2);
  }
  return Text(hex);
}

void TslMgrModifierBase::ReplaceDataInPostscript(TslMgrPatternData& data, std::string const& bytes) const {
  // Inside a string the core's filling of free-standing tokens may not reach
  // the token; "~!~10" and up are other parameters' tokens.
  std::string const value = mossgate::EscapePostScriptString(bytes);
  std::string& text = data.m_WorkingText.Edit();
  std::string const token = "~!~1";
  for (size_t pos = text.find(token); pos != std::string::npos; pos = text.find(token, pos)) {
    size_t const end = pos + token.size();
    // In "~!~12" the search finds "~!~1" followed by 2, so the token belongs to another parameter
    // and the search goes on behind it.
    if (end < text.size() && text[end] >= '0' && text[end] <= '9') {
      pos = end;
      continue;
    }
    text.replace(pos, token.size(), value);
    // Continues behind the inserted data. Data that itself contains the token would otherwise be
    // found again and replaced without end.
    pos += value.size();
  }
}

void TslMgrModifierBase::ShowErrorAlert(char const* key, PMString const& p1, PMString const& p2) {
  PMString message(key);
  // Translation comes first: the parameters are filled into the translated message, and the text
  // is a key only until then.
  message.Translate();
  StringUtils::ReplaceStringParameters(&message, p1, p2);
  CAlert::ErrorAlert(message);
}
