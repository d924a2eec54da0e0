#include "ITslMgrData.h"
#include "RecordsEnvironment.h"

#include <gtest/gtest.h>

#include <vector>

#include "ITslMgrDataAccessor.h"
#include "ITslMgrUtils.h"
#include "harness/PlugInFixture.h"
#include "host/objects/Application.h"
#include "host/objects/CPMUnknown.h"

namespace records_test {

std::map<PMString, std::vector<PMString>>& FakeFontStyles() {
  static std::map<PMString, std::vector<PMString>> m;
  return m;
}

std::vector<TslMgrPatternData>& FakeStorePatterns() {
  static std::vector<TslMgrPatternData> v;
  return v;
}

namespace {

// Only the font-style list is used by the records.
class FakeUtils : public CPMUnknown<ITslMgrUtils> {
 public:
  using CPMUnknown::CPMUnknown;
  ErrorCode GetFontStyleList(PMString const& family, std::vector<PMString>& styles) const override {
    auto it = FakeFontStyles().find(family);
    if (it == FakeFontStyles().end()) return kTslMgrFontFamilyNotFoundError;
    styles.insert(styles.end(), it->second.begin(), it->second.end());
    return kSuccess;
  }
  PMString ConverColorToPostscript(UID, UIDRef const&) override { return {}; }
  ErrorCode MakePatternLink(UIDList const&, TslMgrPatternData*, short) override { return kFailure; }
  ErrorCode MakePatternLink(UIDList const&, InterfacePtr<ITslMgrData>&, short) override { return kFailure; }
  ErrorCode MakePatternLink(UIDList const&, ITslMgrPreset*, short) override { return kFailure; }
  ErrorCode ApplyPattern(PMString const&, UIDRef const&, std::map<PMString, PMString> const&, PMString*) override {
    return kFailure;
  }
  ErrorCode ApplyPattern(PMString const&, UIDRef const&, std::map<int, PMString> const&) override { return kFailure; }
  ErrorCode ApplyPatternData(UIDList const*, TslMgrPatternData const*) override { return kFailure; }
  ErrorCode UtilsModifyPattern(TslMgrPatternData*, UIDRef const&, short) override { return kFailure; }
  bool IsPatternProviderPresent(PMString) const override { return false; }
  ErrorCode GetParamNames(WideString const&, std::vector<PMString>&) override { return kFailure; }
  void SortParamInfoVector(std::vector<TslMgrParamInfo>&) const override {}
  void VisitAllPatterns(UIDRef const&, TslMgrVisitorMode) const override {}
};

class FakeAccessor : public CPMUnknown<ITslMgrDataAccessor> {
 public:
  using CPMUnknown::CPMUnknown;
  std::vector<PMString> const& GetPatternNames() const override {
    names_.clear();
    for (auto const& p : FakeStorePatterns()) names_.push_back(*p.GetName());
    return names_;
  }
  TslMgrPatternData const* GetPattern(PMString const& name) const override {
    for (auto const& p : FakeStorePatterns())
      if (*p.GetName() == name) return &p;
    return nullptr;
  }
  void InitializeData() override {}
  void InitializePatterns() override {}

 private:
  mutable std::vector<PMString> names_;
};

constexpr PluginID kFakePluginID{0x7E500};
constexpr ImplementationID kFakeUtilsImpl{0x7E501};
constexpr ImplementationID kFakeAccessorImpl{0x7E502};

class FakeCorePlugIn : public PlugIn {
 public:
  FakeCorePlugIn() : PlugIn(kFakePluginID, "RecordsTestFakes", 1, 0) {}
  void LoadFactories(host::ObjectModel& om) override {
    om.Register<FakeUtils>(kFakeUtilsImpl, kFakePluginID);
    om.Register<FakeAccessor>(kFakeAccessorImpl, kFakePluginID);
  }
  void DeclareResources(host::ObjectModel& om) override {
    om.AddInToClass(kUtilsBoss, IID_ITSLMGRUTILS, kFakeUtilsImpl, kFakePluginID);
    om.AddInToClass(kSessionBoss, IID_ITSLMGRDATAACCESSOR, kFakeAccessorImpl, kFakePluginID);
  }
};

FakeCorePlugIn gFakes;

[[maybe_unused]] ::testing::Environment* const gEnv =
    ::testing::AddGlobalTestEnvironment(new harness::PlugInEnvironment({"", {&gFakes}, false}));

}  // namespace

}  // namespace records_test
