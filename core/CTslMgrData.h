#pragma once
// The reading half of the pattern data, shared by the frame's persistent data
// and the transient data of the panel and of the set-data command. Parameters
// are addressed by position n from 1; a missing position gives fixed values.
#include "contracts/ITslMgrData.h"
#include "values/TslMgrPatternData.h"
#include "host/objects/CPMUnknown.h"

class CTslMgrData : public CPMUnknown<ITslMgrData> {
 public:
  explicit CTslMgrData(IPMUnknown* boss) : CPMUnknown<ITslMgrData>(boss) {}

  PMString const* GetPatternName() const override { return m_PatternData.GetName(); }
  PMString const* GetParamValue(int n) const override;
  int32 GetNumberOfParams() const override { return int32(m_PatternData.m_Params.size()); }
  bool16 IsLinkedToPattern() const override { return m_PatternData.IsLinkedToPattern(); }
  void SetIsLinkedToPattern(bool16 state) override { m_PatternData.SetIsLinkedToPattern(state); }
  ParamType GetParamType(int n) const override;
  std::vector<PMString> const* GetPossibleValues(int n) const override;
  int32 GetWidgetFlags(int n) const override;
  int32 GetMaxChars(int n) const override;
  PMReal GetMaxValue(int n) const override;
  PMReal GetMinValue(int n) const override;
  UID GetColorUID(int n) const override;
  PMString const* GetParamName(int n) const override;
  PMString const* GetCurrentValue(int n) const override { return GetParamValue(n); }

 protected:
  TslMgrPatternData m_PatternData;
};
