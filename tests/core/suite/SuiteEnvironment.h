#pragma once
// The real core plug-in beside the fake provider (the harness's fixture, afresh
// for each test), on real documents, and the ways the tests reach the suite,
// the frames' data and the fake's counts.
#include <gtest/gtest.h>

#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrErrorMessageCache.h"
#include "contracts/ITslMgrSuite.h"
#include "contracts/ITslMgrUtils.h"
#include "tests/core/suite/SuiteFakes.h"
#include "contracts/TslMgrID.h"
#include "values/TslMgrPatternData.h"
#include "host/base/ErrorUtils.h"
#include "host/model/DataBase.h"
#include "host/model/Documents.h"
#include "tests/harness/PlugInFixture.h"
#include "tests/harness/TestSupport.h"
#include "host/objects/Application.h"
#include "host/objects/InterfacePtr.h"
#include "host/ui/CAlert.h"

namespace suitetest {

inline constexpr const char* kCrosses = "0xA9B00kTslMgrCrossesStringKey";
inline constexpr const char* kLines = "0xA9B00kTslMgrLinesStringKey";

class SuiteTest : public harness::PlugInTest {
 protected:
  SuiteTest() : PlugInTest({SUITE_PLUGIN_DIR}) {}
  explicit SuiteTest(harness::PlugInSet set) : PlugInTest(std::move(set)) {}
  void SetUp() override {
    PlugInTest::SetUp();
    Control()->ResetCounts();
    // Filled at start-up only beside the swatch observer; the tests need the fake's messages.
    InterfacePtr<ITslMgrErrorMessageCache> cache(GetExecutionContextSession(), IID_ITSLMGRERRORMESSAGECACHE);
    if (cache) cache->InitializeCache();
    db_ = doc_.GetDataBase();
  }

  static InterfacePtr<ISuiteFakeControl> Control() {
    InterfacePtr<IK2ServiceRegistry> reg(GetExecutionContextSession(), IID_IK2SERVICEREGISTRY);
    InterfacePtr<IK2ServiceProvider> sp(reg->QueryServiceProviderByClassID(kTslMgrPatternProviderService, kSuiteFakeProviderBoss));
    return InterfacePtr<ISuiteFakeControl>(sp, IID_ISUITEFAKECONTROL);
  }
  static InterfacePtr<ITslMgrSuite> Suite() {
    return InterfacePtr<ITslMgrSuite>(Utils<ISelectionUtils>()->GetActiveSelection(), IID_ITSLMGRSUITE);
  }
  // A transient pattern-data object holding the store's pattern of that name.
  static InterfacePtr<ITslMgrData> NewPattern(const char* name) {
    InterfacePtr<ITslMgrData> data(static_cast<ITslMgrData*>(CreateObject(kTslMgrPatternDataBoss, IID_ITSLMGRDATA)));
    if (data) data->Set(PMString(name));
    return data;
  }
  static InterfacePtr<ITslMgrData> DataOf(const UIDRef& frame) { return InterfacePtr<ITslMgrData>(frame, IID_ITSLMGRDATA); }
  static std::string NameOf(const UIDRef& frame) { return DataOf(frame)->GetPatternName()->GetUTF8String(); }
  static std::string ValueOf(const UIDRef& frame, int n) {
    const PMString* v = DataOf(frame)->GetParamValue(n);
    return v ? v->GetUTF8String() : "<none>";
  }
  // The frame's first child (kInvalidUID without one).
  static UID ContentOf(const UIDRef& frame) {
    InterfacePtr<IHierarchy> h(frame, IID_IHIERARCHY);
    return h && h->GetChildCount() > 0 ? h->GetChildUID(0) : kInvalidUID;
  }
  // The PostScript of the frame's placed graphic; empty without one.
  static std::string ArtworkOf(const UIDRef& frame) {
    InterfacePtr<IGraphicItemData> g(frame.GetDataBase(), ContentOf(frame), IID_IGRAPHICITEMDATA);
    return g ? g->GetBytes().String() : std::string();
  }
  // Selects the frames and applies the pattern through the suite; the caller's error state is left clear.
  ErrorCode Apply(const UIDList& frames, const char* name, bool16 replace = kFalse) {
    host::test::SelectFrames(frames);
    InterfacePtr<ITslMgrData> pattern = NewPattern(name);
    ErrorCode r = Suite()->PatternSelection(pattern, replace);
    ErrorUtils::PMSetGlobalErrorCode(kSuccess);
    return r;
  }
  UIDRef Frame(double left, double top = 0, double width = 100, double height = 50) {
    return host::test::AddRectangleFrame(doc_, PMRect(left, top, left + width, top + height));
  }
  int32 UndoSteps() const { return host::GetUndoHistory(db_)->UndoCount(); }

  IDataBase* db_ = nullptr;
};

}  // namespace suitetest
