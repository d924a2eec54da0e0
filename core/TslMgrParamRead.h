#pragma once
// Reading parameter n (from 1) of a pattern, as the page-item data and the
// presets answer it: a missing number gives fixed values.
#include "contracts/ITslMgrData.h"
#include "values/TslMgrPatternData.h"

namespace mossgate {

// Minimum and maximum of a missing parameter alike.
inline constexpr double kNoParamLimit = 1000000.0;

inline PMString const* ParamValue(TslMgrPatternData const& d, int n) {
  TslMgrParamInfo const* p = d.FindParam(n);
  return p ? p->GetCurrentValue() : nullptr;
}
inline ITslMgrData::ParamType ParamType(TslMgrPatternData const& d, int n) {
  TslMgrParamInfo const* p = d.FindParam(n);
  return p ? p->GetParamType() : ITslMgrData::ParamType(-1);
}
inline std::vector<PMString> const* ParamChoices(TslMgrPatternData const& d, int n) {
  TslMgrParamInfo const* p = d.FindParam(n);
  return p ? p->GetPossibleValues() : nullptr;
}
inline int32 ParamWidgetFlags(TslMgrPatternData const& d, int n) {
  TslMgrParamInfo const* p = d.FindParam(n);
  return p ? p->GetWidgetFlags() : -1;
}
inline int32 ParamMaxChars(TslMgrPatternData const& d, int n) {
  TslMgrParamInfo const* p = d.FindParam(n);
  return p ? p->m_MaxChars : -1;
}
inline PMReal ParamMax(TslMgrPatternData const& d, int n) {
  TslMgrParamInfo const* p = d.FindParam(n);
  return p ? p->m_Max : PMReal(kNoParamLimit);
}
inline PMReal ParamMin(TslMgrPatternData const& d, int n) {
  TslMgrParamInfo const* p = d.FindParam(n);
  return p ? p->m_Min : PMReal(kNoParamLimit);
}
inline UID ParamColor(TslMgrPatternData const& d, int n) {
  TslMgrParamInfo const* p = d.FindParam(n);
  return p ? p->GetColorUID() : kInvalidUID;
}
inline PMString const* ParamName(TslMgrPatternData const& d, int n) {
  TslMgrParamInfo const* p = d.FindParam(n);
  return p ? p->GetParamName() : nullptr;
}

}  // namespace mossgate
