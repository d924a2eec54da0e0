// The abstract half of the selection suite: what callers hold. Every
// operation goes to the concrete suites of the current selection.
#include <boost/bind/bind.hpp>
#include <boost/function.hpp>

#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrSuite.h"
#include "contracts/TslMgrID.h"
#include "host/commands/SelectionASBTemplates.h"
#include "host/model/UIDRef.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/PlugIn.h"

using namespace boost::placeholders;

class TslMgrSuiteASB : public CPMUnknown<ITslMgrSuite> {
 public:
  explicit TslMgrSuiteASB(IPMUnknown* boss) : CPMUnknown<ITslMgrSuite>(boss) {}

  bool16 IsSelectedPatternAvailable() const override {
    return Any(boost::bind(&ITslMgrSuite::IsSelectedPatternAvailable, _1));
  }
  bool16 CanPatternSelection() const override { return Any(boost::bind(&ITslMgrSuite::CanPatternSelection, _1)); }
  bool16 IsSingleItemSelected() const override { return Any(boost::bind(&ITslMgrSuite::IsSingleItemSelected, _1)); }
  ErrorCode PatternSelection(ITslMgrData* pattern, bool16 replace) const override {
    return Each(boost::bind(&ITslMgrSuite::PatternSelection, _1, pattern, replace));
  }
  ErrorCode PatternSelectionWithPreset(ITslMgrPreset* preset, bool16 replace) const override {
    return Each(boost::bind(&ITslMgrSuite::PatternSelectionWithPreset, _1, preset, replace));
  }
  ErrorCode GetSelectionPattern(TslMgrPatternData& pattern) const override {
    return Each(boost::bind(&ITslMgrSuite::GetSelectionPattern, _1, boost::ref(pattern)));
  }
  bool16 CanGetSelectionPattern() const override { return Any(boost::bind(&ITslMgrSuite::CanGetSelectionPattern, _1)); }
  bool16 IsSelectionLinkedToPattern() const override {
    return Any(boost::bind(&ITslMgrSuite::IsSelectionLinkedToPattern, _1));
  }
  ErrorCode GetSelectionSplineItemRef(UIDRef* frame) const override {
    return Each(boost::bind(&ITslMgrSuite::GetSelectionSplineItemRef, _1, frame));
  }
  ErrorCode SetParamSelection(ITslMgrData::ParamType type, int n, PMString const& value, PMString* error,
                              UID const* colour) const override {
    return Each(boost::bind(&ITslMgrSuite::SetParamSelection, _1, type, n, boost::cref(value), error, colour));
  }

 private:
  bool16 Any(boost::function<bool16(ITslMgrSuite*)> f) const { return AnyCSBSupports<ITslMgrSuite>(f, this); }
  ErrorCode Each(boost::function<ErrorCode(ITslMgrSuite*)> f) const { return Process<ITslMgrSuite>(f, this); }
};

REGISTER_PMINTERFACE(TslMgrSuiteASB, kTslMgrSuiteASBImpl);
