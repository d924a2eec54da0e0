#include "CTslMgrData.h"

namespace {
// Minimum and maximum of a missing parameter alike.
constexpr double kNoLimit = 1000000.0;
}  // namespace

PMString const* CTslMgrData::GetParamValue(int n) const {
  TslMgrParamInfo const* p = m_PatternData.FindParam(n);
  return p ? p->GetCurrentValue() : nullptr;
}

ITslMgrData::ParamType CTslMgrData::GetParamType(int n) const {
  TslMgrParamInfo const* p = m_PatternData.FindParam(n);
  return p ? p->GetParamType() : ParamType(-1);
}

std::vector<PMString> const* CTslMgrData::GetPossibleValues(int n) const {
  TslMgrParamInfo const* p = m_PatternData.FindParam(n);
  return p ? p->GetPossibleValues() : nullptr;
}

int32 CTslMgrData::GetWidgetFlags(int n) const {
  TslMgrParamInfo const* p = m_PatternData.FindParam(n);
  return p ? p->GetWidgetFlags() : -1;
}

int32 CTslMgrData::GetMaxChars(int n) const {
  TslMgrParamInfo const* p = m_PatternData.FindParam(n);
  return p ? p->m_MaxChars : -1;
}

PMReal CTslMgrData::GetMaxValue(int n) const {
  TslMgrParamInfo const* p = m_PatternData.FindParam(n);
  return p ? p->m_Max : PMReal(kNoLimit);
}

PMReal CTslMgrData::GetMinValue(int n) const {
  TslMgrParamInfo const* p = m_PatternData.FindParam(n);
  return p ? p->m_Min : PMReal(kNoLimit);
}

UID CTslMgrData::GetColorUID(int n) const {
  TslMgrParamInfo const* p = m_PatternData.FindParam(n);
  return p ? p->GetColorUID() : kInvalidUID;
}

PMString const* CTslMgrData::GetParamName(int n) const {
  TslMgrParamInfo const* p = m_PatternData.FindParam(n);
  return p ? p->GetParamName() : nullptr;
}
