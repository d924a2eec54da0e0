/*
 * Gives abstract access to a preset's name, its pattern and that pattern's parameters. SetPattern
 * decides which pattern the preset holds, and the parameter calls then work on it by position or,
 * in one SetParam, by name.
 */
#pragma once
// A named preset: a pattern with its values, kept per workspace.
#include "contracts/ITslMgrData.h"
#include "contracts/TslMgrID.h"

class IDataBase;

// The parameter calls from GetParamValue to GetCurrentValue have the same signatures as those of
// ITslMgrData, so a change to one interface usually concerns the other.
class ITslMgrPreset : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITSLMGRPRESET);
  virtual PMString const& GetPresetName() const = 0;
  virtual void SetPattern(TslMgrPatternData const& pattern) = 0;
  virtual void SetPattern(PMString const& patternName) = 0;
  virtual PMString const& GetPatternName() const = 0;
  virtual TslMgrPatternData const& GetPattern() const = 0;
  virtual PMString const* GetParamValue(int n) const = 0;
  virtual int32 GetNumberOfParams() const = 0;
  virtual ITslMgrData::ParamType GetParamType(int n) const = 0;
  virtual std::vector<PMString> const* GetPossibleValues(int n) const = 0;
  virtual int32 GetWidgetFlags(int n) const = 0;
  virtual int32 GetMaxChars(int n) const = 0;
  virtual PMReal GetMaxValue(int n) const = 0;
  virtual PMReal GetMinValue(int n) const = 0;
  // Unlike the two SetParam calls, this one has room for a message beside the error code.
  [[nodiscard]] virtual ErrorCode SetCurrentValue(int n, PMString const& value, PMString* errorText) = 0;
  [[nodiscard]] virtual ErrorCode SetColorUID(int n, UID const& swatch) = 0;
  virtual UID GetColorUID(int n) const = 0;
  virtual PMString const* GetParamName(int n) const = 0;
  virtual PMString const* GetCurrentValue(int n) const = 0;
  virtual void SetName(PMString const& name) = 0;
  [[nodiscard]] virtual ErrorCode SetParam(PMString const& paramName, PMString const& value) = 0;
  [[nodiscard]] virtual ErrorCode SetParam(int n, PMString const& value) = 0;
  virtual void InitParams(IDataBase* db) = 0;
};
