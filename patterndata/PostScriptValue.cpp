#include "contracts/ITslMgrData.h"
#include "patterndata/PostScriptValue.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string_view>

#include <boost/regex.hpp>

#include "values/TslMgrParamInfo.h"

namespace mossgate {

namespace {

// Words a template's placeholders are made of; a value holding one whole would
// be filled again by a later step of making the EPS.
constexpr std::string_view kPlaceholderWords[] = {"~!~", "placeholder", "Placeholder", "alttextoption"};

// The body of a PostScript string in which no placeholder word stands whole:
// the first character of each is written as its octal escape, which the
// interpreter reads as the same character.
std::string BreakPlaceholders(std::string const& body) {
  std::string out;
  out.reserve(body.size());
  for (size_t i = 0; i < body.size(); ++i) {
    bool const starts = std::any_of(std::begin(kPlaceholderWords), std::end(kPlaceholderWords),
                                    [&](std::string_view word) { return body.compare(i, word.size(), word) == 0; });
    if (!starts) {
      out += body[i];
      continue;
    }
    char buf[5];
    std::snprintf(buf, sizeof buf, "\\%03o", unsigned((unsigned char)body[i]));
    out += buf;
  }
  return out;
}

}  // namespace

std::string EscapePostScriptString(std::string const& bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (unsigned char c : bytes) {
    if (c == '\\' || c == '(' || c == ')') {
      out += '\\';
      out += char(c);
    } else if (c < 0x20 || c > 0x7E) {
      char buf[5];
      std::snprintf(buf, sizeof buf, "\\%03o", unsigned(c));
      out += buf;
    } else {
      out += char(c);
    }
  }
  return BreakPlaceholders(out);
}

namespace {

// The colour forms, with any white space between and around their tokens:
// four numbers, then nothing (the bare form), "setcmykcolor", or an escaped
// name in parentheses, "findcmykcustomcolor", the tint and "setcustomcolor".
// Groups: 1-4 the numbers, 5 "setcmykcolor", 6 the name, 7 the tint, 8 the
// white space at the end.
bool MatchColor(std::string const& text, boost::smatch* m) {
  // The name holds printable ASCII and escapes only, as the system writes it:
  // a raw line break would start a comment line of its own in the EPS header.
  // A number as PostScript reads it; ".4" as well as "0.4" (the decorative
  // fills give their defaults so).
  static const std::string n = "(-?(?:\\d+(?:\\.\\d+)?|\\.\\d+))";
  static const boost::regex form(
      "\\s*" + n + "\\s+" + n + "\\s+" + n + "\\s+" + n +
          "(?:\\s+(setcmykcolor)"
          "|\\s+(\\((?:[\\x20-\\x27\\x2A-\\x5B\\x5D-\\x7E]|\\\\[()\\\\]|\\\\[0-7]{3})*\\))\\s+findcmykcustomcolor\\s+" +
          n + "\\s+setcustomcolor)?(\\s*)",
      boost::regex::perl | boost::regex::no_mod_m);
  try {
    return boost::regex_match(text, *m, form);
  } catch (std::exception const&) {
    return false;
  }
}

std::string Numbers(boost::smatch const& m) {
  return m.str(1) + " " + m.str(2) + " " + m.str(3) + " " + m.str(4) + " ";
}

}  // namespace

bool NormalizedColorText(std::string const& text, std::string* normalized) {
  std::string out;
  if (!text.empty()) {
    boost::smatch m;
    if (!MatchColor(text, &m) || (!m[5].matched && !m[6].matched)) return false;
    out = Numbers(m);
    out += m[5].matched ? std::string("setcmykcolor")
                        : BreakPlaceholders(m.str(6)) + " findcmykcustomcolor " + m.str(7) + " setcustomcolor";
    if (m[8].length() > 0) out += ' ';
  }
  if (normalized) *normalized = out;
  return true;
}

bool IsSystemColorText(std::string const& text) { return NormalizedColorText(text, nullptr); }

namespace {

// Four bare CMYK numbers are how the built-in fills give their default
// colour; written as they stand they would set no colour at all.
bool BareCMYKText(std::string const& text, std::string* out) {
  boost::smatch m;
  if (!MatchColor(text, &m) || m[5].matched || m[6].matched) return false;
  *out = Numbers(m) + "setcmykcolor ";
  return true;
}

bool ParseReal(PMString const& value, double* v) {
  bool bad = false;
  *v = value.GetAsDouble(&bad);
  return !bad && std::isfinite(*v);
}

std::string RealText(double v) {
  PMString s;
  s.AppendNumber(v, -1, kFalse, kFalse);
  return s.GetPlatformString();
}

}  // namespace

bool IsPossibleValue(TslMgrParamInfo const& param, PMString const& value) {
  std::vector<PMString> const& choices = *param.GetPossibleValues();
  std::string const& text = value.GetUTF8String();
  return std::any_of(choices.begin(), choices.end(),
                     [&](PMString const& choice) { return choice.GetUTF8String() == text; });
}

bool PostScriptValueText(TslMgrParamInfo const& param, std::string* text) {
  PMString const& value = *param.GetCurrentValue();
  double v = 0.0;
  switch (param.GetParamType()) {
    case ITslMgrData::kPercentParam:
      if (!ParseReal(value, &v)) return false;
      *text = RealText(v / 100.0);
      return true;
    case ITslMgrData::kScaledRealParam:
      if (!ParseReal(value, &v)) return false;
      if (param.m_DecimalShift > 0) v /= std::pow(10.0, double(param.m_DecimalShift));
      *text = RealText(v);
      return true;
    case ITslMgrData::kMeasurementParam:
    case ITslMgrData::kAngleParam:
      if (!ParseReal(value, &v)) return false;
      *text = RealText(v);
      return true;
    case ITslMgrData::kIntegerParam: {
      // Empty is an option not given (the modifier leaves it out), not a
      // value to write.
      if (value.IsEmpty()) {
        text->clear();
        return true;
      }
      // A whole number; "3.0" is the integer 3, "3.5" is none.
      if (!ParseReal(value, &v) || std::trunc(v) != v || v < INT32_MIN || v > INT32_MAX) return false;
      PMString s;
      s.AppendNumber(int32(v));
      *text = s.GetPlatformString();
      return true;
    }
    case ITslMgrData::kBooleanParam:
      if (value.GetPlatformString() != "true" && value.GetPlatformString() != "false") return false;
      *text = value.GetPlatformString();
      return true;
    case ITslMgrData::kColorParam:
      if (BareCMYKText(value.GetPlatformString(), text)) return true;
      return NormalizedColorText(value.GetPlatformString(), text);
    case ITslMgrData::kChoiceParam:
      // A template may use a choice as a bare token (a name, a number, a
      // procedure), where no escaping helps: only the provider's own choices.
      if (!IsPossibleValue(param, value)) return false;
      *text = EscapePostScriptString(value.GetPlatformString());
      return true;
    case ITslMgrData::kTextParam:
    default:
      *text = EscapePostScriptString(value.GetPlatformString());
      return true;
  }
}

}  // namespace mossgate
