/*
 * Answers the queries about one parameter by handing the held pattern and the position to the
 * mossgate readers. CTslMgrPreset uses the same readers, so frames and presets give the same
 * answers for the same pattern. The position is passed on unchecked; the range is the readers'
 * concern.
 */
#include "core/CTslMgrData.h"

#include "contracts/ITslMgrData.h"
#include "core/TslMgrParamRead.h"

PMString const* CTslMgrData::GetParamValue(int n) const { return mossgate::ParamValue(m_PatternData, n); }
ITslMgrData::ParamType CTslMgrData::GetParamType(int n) const { return mossgate::ParamType(m_PatternData, n); }
std::vector<PMString> const* CTslMgrData::GetPossibleValues(int n) const {
  return mossgate::ParamChoices(m_PatternData, n);
}
int32 CTslMgrData::GetWidgetFlags(int n) const { return mossgate::ParamWidgetFlags(m_PatternData, n); }
int32 CTslMgrData::GetMaxChars(int n) const { return mossgate::ParamMaxChars(m_PatternData, n); }
PMReal CTslMgrData::GetMaxValue(int n) const { return mossgate::ParamMax(m_PatternData, n); }
PMReal CTslMgrData::GetMinValue(int n) const { return mossgate::ParamMin(m_PatternData, n); }
UID CTslMgrData::GetColorUID(int n) const { return mossgate::ParamColor(m_PatternData, n); }
PMString const* CTslMgrData::GetParamName(int n) const { return mossgate::ParamName(m_PatternData, n); }
