#include "ParamValueCheck.h"

#include <cmath>

#include "PostScriptValue.h"
#include "host/base/StringUtils.h"

namespace mossgate {

namespace {

PMString Translated(PMString s) {
  if (s.IsTranslatable()) s.Translate();
  return s;
}

PMString Number(PMReal const& n) {
  PMString s;
  s.AppendNumber(n, -1, kFalse, kFalse);
  return s;
}

ErrorCode Refuse(PMString* error, PMString message) {
  if (error) {
    *error = message;
    error->SetTranslatable(kFalse);
  }
  return kFailure;
}

bool IsNumberType(ITslMgrData::ParamType type) {
  switch (type) {
    case ITslMgrData::kPercentParam:
    case ITslMgrData::kMeasurementParam:
    case ITslMgrData::kAngleParam:
    case ITslMgrData::kIntegerParam:
    case ITslMgrData::kScaledRealParam:
      return true;
    default:
      return false;
  }
}

}  // namespace

ErrorCode CheckNewParamValue(TslMgrParamInfo const& param, PMString const& value, PMString* error) {
  if (value.IsEmpty()) return kSuccess;
  ITslMgrData::ParamType const type = param.GetParamType();
  if (type == ITslMgrData::kChoiceParam) {
    std::vector<PMString> const& choices = *param.GetPossibleValues();
    if (choices.empty() || IsPossibleValue(param, value)) return kSuccess;
    PMString list;
    for (PMString const& choice : choices) {
      if (!list.IsEmpty()) list.Append(", ");
      list.Append(Translated(choice));
    }
    PMString message = Translated(PMString("0xA9B00kChoiceErrorKey"));
    StringUtils::ReplaceStringParameters(&message, Translated(*param.GetParamName()), list);
    return Refuse(error, message);
  }
  if (type == ITslMgrData::kBooleanParam) {
    // Written into templates as the PostScript booleans, and nothing else.
    if (value.GetUTF8String() == "true" || value.GetUTF8String() == "false") return kSuccess;
    PMString message = Translated(PMString("0xA9B00kChoiceErrorKey"));
    StringUtils::ReplaceStringParameters(&message, Translated(*param.GetParamName()), PMString("true, false"));
    return Refuse(error, message);
  }
  if (!IsNumberType(type)) return kSuccess;
  bool bad = false;
  double const v = value.GetAsDouble(&bad);
  bool const whole = type != ITslMgrData::kIntegerParam || std::trunc(v) == v;
  if (!bad && whole && v >= double(param.m_Min) && v <= double(param.m_Max)) return kSuccess;
  PMString message = Translated(PMString(type == ITslMgrData::kIntegerParam ? "0xA9B00kWholeNumberLimitsErrorKey"
                                                                            : "0xA9B00kNumberLimitsErrorKey"));
  StringUtils::ReplaceStringParameters(&message, Translated(*param.GetParamName()), Number(param.m_Min),
                                       Number(param.m_Max));
  return Refuse(error, message);
}

}  // namespace mossgate
