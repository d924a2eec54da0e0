#pragma once
// The pattern of an object: on every frame (persistent), on the transient
// pattern-data boss and on the set-data command. Parameters are addressed by
// position n from 1.
#include <vector>

#include "contracts/TslMgrID.h"
#include "values/TslMgrParamType.h"
#include "host/base/PMReal.h"
#include "host/base/PMString.h"
#include "host/model/IPMStream.h"
#include "host/objects/InterfacePtr.h"

class TslMgrPatternData;

class ITslMgrData : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITSLMGRDATA);

  // The type code stored with every parameter.
  using ParamType = TslMgrParamType;
  using enum TslMgrParamType;

  virtual void Set(TslMgrPatternData const& pattern) = 0;
  // A copy of the store's pattern of that name key, with its defaults.
  virtual void Set(PMString const& patternName) = 0;
  virtual void Set(InterfacePtr<ITslMgrData> other) = 0;
  // Never null.
  virtual TslMgrPatternData* Get() = 0;
  virtual PMString const* GetPatternName() const = 0;
  virtual PMString const* GetParamValue(int n) const = 0;
  virtual int32 GetNumberOfParams() const = 0;
  virtual bool16 IsLinkedToPattern() const = 0;
  virtual void SetIsLinkedToPattern(bool16 state) = 0;
  [[nodiscard]] virtual ErrorCode MakeLink(bool16 measure) = 0;
  virtual bool16 IsPatternApplied() const = 0;
  virtual ParamType GetParamType(int n) const = 0;
  virtual std::vector<PMString> const* GetPossibleValues(int n) const = 0;
  virtual int32 GetWidgetFlags(int n) const = 0;
  virtual int32 GetMaxChars(int n) const = 0;
  virtual PMReal GetMaxValue(int n) const = 0;
  virtual PMReal GetMinValue(int n) const = 0;
  [[nodiscard]] virtual ErrorCode SetCurrentValue(int n, PMString const& value, PMString* error) = 0;
  [[nodiscard]] virtual ErrorCode SetColorUID(int n, UID const& swatch) = 0;
  virtual UID GetColorUID(int n) const = 0;
  virtual PMString const* GetParamName(int n) const = 0;
  virtual PMString const* GetCurrentValue(int n) const = 0;
};
