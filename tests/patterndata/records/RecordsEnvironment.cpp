/*
 * Supplies the pattern store that tests can fill. A small plug-in adds FakeAccessor to the session
 * boss under IID_ITSLMGRDATAACCESSOR, and the accessor answers from the list returned by
 * FakeStorePatterns, so a test changes the store by assigning to that list.
 */
#include "contracts/ITslMgrData.h"
#include "tests/patterndata/records/RecordsEnvironment.h"

#include <gtest/gtest.h>

#include <vector>

#include "contracts/ITslMgrDataAccessor.h"
#include "tests/harness/PlugInFixture.h"
#include "host/objects/Application.h"
#include "host/objects/CPMUnknown.h"

namespace records_test {

std::vector<TslMgrPatternData>& FakeStorePatterns() {
  static std::vector<TslMgrPatternData> v;
  return v;
}

namespace {

class FakeAccessor : public CPMUnknown<ITslMgrDataAccessor> {
 public:
  using CPMUnknown::CPMUnknown;
  std::vector<PMString> const& GetPatternNames() const override {
    names_.clear();
    for (auto const& p : FakeStorePatterns()) names_.push_back(*p.GetName());
    return names_;
  }
  PluginID GetPatternPlugIn(PMString const&) const override { return kInvalidPlugin; }
  // Returns a pointer into the list, good until a test assigns to the list or clears it.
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
constexpr ImplementationID kFakeAccessorImpl{0x7E502};

class FakeCorePlugIn : public PlugIn {
 public:
  FakeCorePlugIn() : PlugIn(kFakePluginID, "RecordsTestStore", 1, 0) {}
  void LoadFactories(host::ObjectModel& om) override {
    om.Register<FakeAccessor>(kFakeAccessorImpl, kFakePluginID);
  }
  void DeclareResources(host::ObjectModel& om) override {
    om.AddInToClass(kSessionBoss, IID_ITSLMGRDATAACCESSOR, kFakeAccessorImpl, kFakePluginID);
  }
};

FakeCorePlugIn gFakes;

// Registered while statics are initialised, before the tests run; GoogleTest takes ownership of
// the environment. gFakes is defined above it, so it exists by then.
[[maybe_unused]] ::testing::Environment* const gEnv =
    ::testing::AddGlobalTestEnvironment(new harness::PlugInEnvironment({"", {&gFakes}, false}));

}  // namespace

}  // namespace records_test
