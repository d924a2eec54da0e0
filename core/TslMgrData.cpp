// The pattern of an object that is not on a page: on the panel's transient
// pattern-data boss and on the set-data command.
#include "core/CTslMgrData.h"
#include "contracts/ITslMgrData.h"
#include "contracts/TslMgrID.h"
#include "core/TslMgrPatternDataStore.h"
#include "host/objects/PlugIn.h"

class TslMgrData : public CTslMgrData {
 public:
  explicit TslMgrData(IPMUnknown* boss) : CTslMgrData(boss) {}

  void Set(TslMgrPatternData const& pattern) override { m_PatternData = pattern; }
  // An unknown name leaves the held pattern as it is.
  void Set(PMString const& patternName) override {
    TslMgrPatternDataStore* store = TslMgrPatternDataStore::Instance();
    if (TslMgrPatternData const* p = store ? store->GetPattern(patternName) : nullptr) m_PatternData = *p;
  }
  void Set(InterfacePtr<ITslMgrData> other) override {
    if (other) m_PatternData = *other->Get();
  }
  TslMgrPatternData* Get() override { return &m_PatternData; }
  // Only a frame can be linked.
  ErrorCode MakeLink(bool16) override { return kFailure; }
  bool16 IsPatternApplied() const override { return kFalse; }
  ErrorCode SetCurrentValue(int n, PMString const& value, PMString* error) override {
    return m_PatternData.SetParam(n, value, error);
  }
  ErrorCode SetColorUID(int n, UID const& swatch) override { return m_PatternData.SetParamColor(n, swatch); }
};

REGISTER_PMINTERFACE(TslMgrData, kTslMgrDataImpl);
