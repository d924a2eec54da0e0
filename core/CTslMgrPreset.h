/*
 * Answers the read queries of a preset from two members, its own name and a full pattern with
 * parameter values. Queries by position go through the mossgate readers that CTslMgrData uses too.
 * Derived classes fill the members and can take a pattern from the store by name.
 */
#pragma once
// The reading half of a preset, shared by the stored preset and the transient
// one that travels on command bosses.
#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrPreset.h"
#include "core/TslMgrParamRead.h"
#include "values/TslMgrPatternData.h"
#include "core/TslMgrPatternDataStore.h"
#include "host/objects/CPMUnknown.h"

class CTslMgrPreset : public CPMUnknown<ITslMgrPreset> {
 public:
  explicit CTslMgrPreset(IPMUnknown* boss) : CPMUnknown<ITslMgrPreset>(boss) {}

  PMString const& GetPresetName() const override { return m_Name; }
  PMString const& GetPatternName() const override { return *m_Pattern.GetName(); }
  // A reference into this object, valid only while the preset lives; TslMgrAddPresetCmd copies it
  // before handing it to the new preset.
  TslMgrPatternData const& GetPattern() const override { return m_Pattern; }
  PMString const* GetParamValue(int n) const override { return mossgate::ParamValue(m_Pattern, n); }
  int32 GetNumberOfParams() const override { return int32(m_Pattern.m_Params.size()); }
  ITslMgrData::ParamType GetParamType(int n) const override { return mossgate::ParamType(m_Pattern, n); }
  std::vector<PMString> const* GetPossibleValues(int n) const override { return mossgate::ParamChoices(m_Pattern, n); }
  int32 GetWidgetFlags(int n) const override { return mossgate::ParamWidgetFlags(m_Pattern, n); }
  int32 GetMaxChars(int n) const override { return mossgate::ParamMaxChars(m_Pattern, n); }
  PMReal GetMaxValue(int n) const override { return mossgate::ParamMax(m_Pattern, n); }
  PMReal GetMinValue(int n) const override { return mossgate::ParamMin(m_Pattern, n); }
  UID GetColorUID(int n) const override { return mossgate::ParamColor(m_Pattern, n); }
  PMString const* GetParamName(int n) const override { return mossgate::ParamName(m_Pattern, n); }
  PMString const* GetCurrentValue(int n) const override { return GetParamValue(n); }

 protected:
  // The store's pattern of that name key; an unknown key leaves the pattern as it is.
  void TakeStorePattern(PMString const& patternName) {
    TslMgrPatternDataStore* store = TslMgrPatternDataStore::Instance();
    // The whole pattern is assigned, so parameter values set before are replaced as well; m_Name
    // stays.
    if (TslMgrPatternData const* p = store ? store->GetPattern(patternName) : nullptr) m_Pattern = *p;
  }

  // The preset's own name, independent of the name inside m_Pattern that GetPatternName gives.
  PMString m_Name;
  TslMgrPatternData m_Pattern;
};
