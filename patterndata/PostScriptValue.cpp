#include "PostScriptValue.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include <boost/regex.hpp>

#include "TslMgrParamInfo.h"

namespace mossgate {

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
  return out;
}

bool IsSystemColorText(std::string const& text) {
  if (text.empty()) return true;
  static const boost::regex form(
      "(?:-?\\d+(?:\\.\\d+)? ){4}"
      "(?:setcmykcolor ?"
      "|\\((?:[^()\\\\]|\\\\[()\\\\]|\\\\[0-7]{3})*\\) findcmykcustomcolor -?\\d+(?:\\.\\d+)? setcustomcolor)",
      boost::regex::perl | boost::regex::no_mod_m);
  try {
    return boost::regex_match(text, form);
  } catch (std::exception const&) {
    return false;
  }
}

namespace {

bool IsBareCMYK(std::string const& text) {
  // ".4" as well as "0.4": the decorative fills write their defaults so.
  static const boost::regex form("(?:-?(?:\\d+(?:\\.\\d+)?|\\.\\d+) ){3}-?(?:\\d+(?:\\.\\d+)?|\\.\\d+) ?",
                                 boost::regex::perl | boost::regex::no_mod_m);
  try {
    return boost::regex_match(text, form);
  } catch (std::exception const&) {
    return false;
  }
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
      // Four bare CMYK numbers are how the built-in fills give their default
      // colour; written as they stand they would set no colour at all.
      if (IsBareCMYK(value.GetPlatformString())) {
        *text = value.GetPlatformString();
        if (text->back() != ' ') *text += ' ';
        *text += "setcmykcolor ";
        return true;
      }
      if (!IsSystemColorText(value.GetPlatformString())) return false;
      *text = value.GetPlatformString();
      return true;
    case ITslMgrData::kChoiceParam:
    case ITslMgrData::kTextParam:
    default:
      *text = EscapePostScriptString(value.GetPlatformString());
      return true;
  }
}

}  // namespace mossgate
