// A stored preset: a named pattern with its values, an object of its
// workspace's database. Older records are read at their version and written
// back in the current form.

#include "core/CTslMgrPreset.h"
#include "contracts/TslMgrID.h"
#include "core/TslMgrStoredPattern.h"
#include "host/objects/Persistent.h"
#include "host/objects/PlugIn.h"

namespace {
constexpr int32 kPresetMajor = 2;
constexpr int32 kPresetMinor = 8;
}  // namespace

class TslMgrPresetPersist : public CTslMgrPreset, public host::Persistent {
 public:
  explicit TslMgrPresetPersist(IPMUnknown* boss) : CTslMgrPreset(boss) {}

  void SetPattern(TslMgrPatternData const& pattern) override {
    PreDirty();
    m_Pattern = pattern;
  }
  void SetPattern(PMString const& patternName) override {
    PreDirty();
    TakeStorePattern(patternName);
  }
  ErrorCode SetCurrentValue(int n, PMString const& value, PMString* errorText) override {
    PreDirty();
    return m_Pattern.SetParam(n, value, errorText);
  }
  ErrorCode SetColorUID(int n, UID const& swatch) override {
    PreDirty();
    return m_Pattern.SetParamColor(n, swatch);
  }
  void SetName(PMString const& name) override {
    PreDirty();
    m_Name = name;
  }
  ErrorCode SetParam(PMString const& paramName, PMString const& value) override {
    PreDirty();
    return m_Pattern.SetParam(paramName, value, nullptr);
  }
  ErrorCode SetParam(int n, PMString const& value) override {
    PreDirty();
    return m_Pattern.SetParam(n, value, nullptr);
  }
  void InitParams(IDataBase* db) override {
    PreDirty();
    m_Pattern.InitParams(db);
  }

  void ReadWrite(IPMStream* stream, ImplementationID) override {
    int32 major = kPresetMajor, minor = kPresetMinor;
    stream->XferInt32(major);
    stream->XferInt32(minor);
    if (stream->IsReading()) {
      // Records older than 2.8 are written back in the current form.
      if (major == 1 || (major == 2 && minor <= 7)) PreDirty();
      if (major == 1 && minor == 1) minor = 2;  // a 1.1 record reads as 1.2
    }
    m_Name.ReadWrite(stream);
    m_Pattern.SetVersion(major, minor);
    m_Pattern.ReadWrite(stream);
    if (stream->IsWriting()) return;
    (void)mossgate::TakeStoredPattern(m_Pattern, stream);
  }
};

REGISTER_PMINTERFACE(TslMgrPresetPersist, kTslMgrPresetPersistImpl);
