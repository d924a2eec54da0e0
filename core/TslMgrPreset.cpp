// A transient preset: a name and a pattern carried on a command boss or in a
// dialog, never stored.
#include "core/CTslMgrPreset.h"
#include "contracts/TslMgrID.h"
#include "host/objects/PlugIn.h"

// Setters write straight into the inherited m_Name and m_Pattern. Nothing is marked dirty, because
// no database record stands behind the object; TslMgrPresetPersist has the same setters with a
// PreDirty call ahead of each change.
class TslMgrPreset : public CTslMgrPreset {
 public:
  explicit TslMgrPreset(IPMUnknown* boss) : CTslMgrPreset(boss) {}

  void SetPattern(TslMgrPatternData const& pattern) override { m_Pattern = pattern; }
  void SetPattern(PMString const& patternName) override { TakeStorePattern(patternName); }
  ErrorCode SetCurrentValue(int n, PMString const& value, PMString* errorText) override {
    return m_Pattern.SetParam(n, value, errorText);
  }
  ErrorCode SetColorUID(int n, UID const& swatch) override { return m_Pattern.SetParamColor(n, swatch); }
  void SetName(PMString const& name) override { m_Name = name; }
  ErrorCode SetParam(PMString const& paramName, PMString const& value) override {
    // The null drops the error text, so a caller that wants the reason for a refusal has to use
    // SetCurrentValue.
    return m_Pattern.SetParam(paramName, value, nullptr);
  }
  ErrorCode SetParam(int n, PMString const& value) override { return m_Pattern.SetParam(n, value, nullptr); }
  void InitParams(IDataBase* db) override { m_Pattern.InitParams(db); }
};

REGISTER_PMINTERFACE(TslMgrPreset, kTslMgrPresetImpl);
