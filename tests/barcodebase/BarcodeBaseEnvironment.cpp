/*
 * Gives the barcode base tests their own plug-in and builds provider objects through the host's
 * object model. Loading the plug-in declares a boss for the test provider, adds a replacement
 * private-utilities interface to the utils boss, and puts the core's implementation on a separate
 * boss. The replacement answers the default-font query from a font that tests set and forwards its
 * other calls to the core. A global GoogleTest environment loads all this, and a ProviderRef can
 * be made only after that, because its constructor asks for the boss declared here.
 */
#include "tests/barcodebase/BarcodeBaseEnvironment.h"

#include <gtest/gtest.h>

#include "contracts/ITslMgrPrivateUtils.h"
#include "contracts/TslMgrID.h"
#include "tests/harness/PlugInFixture.h"
#include "host/objects/Application.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/ObjectModel.h"

namespace barcodebase_test {

DefaultFont& DefaultTextFont() {
  // Created at the first call and shared by the whole test program, so a font or result set by one
  // test stays until it is set again.
  static DefaultFont font;
  return font;
}

namespace {

constexpr PluginID kTestPluginID{0x7E700};
constexpr ImplementationID kTestPrivateUtilsImpl{0x7E701};
constexpr ImplementationID kTestProviderImpl{0x7E702};
constexpr ClassID kTestProviderBoss{0x7E701};
constexpr ClassID kCorePrivateUtilsBoss{0x7E702};  // the core's own private utilities, on a boss of their own

// The core's private utilities with the default text font of the test.
class TestPrivateUtils : public CPMUnknown<ITslMgrPrivateUtils> {
 public:
  // core_ comes from the separate boss because the interface on the utils boss is this class;
  // asking there would make the forwarding calls return here.
  explicit TestPrivateUtils(IPMUnknown* boss)
      : CPMUnknown(boss),
        core_(static_cast<ITslMgrPrivateUtils*>(CreateObject(kCorePrivateUtilsBoss, IID_ITSLMGRPRIVATEUTILS))) {}

  ErrorCode GetDefaultFontAndStyleName(PMString& font, PMString& style) override {
    // On a failure set by the test, font and style keep what the caller had in them.
    if (DefaultTextFont().result != kSuccess) return DefaultTextFont().result;
    font = DefaultTextFont().family;
    style = DefaultTextFont().style;
    return kSuccess;
  }
  bool ValidateInput(TslMgrParamInfo::ValidationMap const& rules, PMString const& value, PMString& message) override {
    return core_->ValidateInput(rules, value, message);
  }
  void ConvertPatternOrParamName(PMString& name) override { core_->ConvertPatternOrParamName(name); }
  ErrorCode FindPatternNameStringKey(PMString* name) override { return core_->FindPatternNameStringKey(name); }
  ErrorCode FindParamNameStringKey(PMString* name, TslMgrPatternData const& pattern) override {
    return core_->FindParamNameStringKey(name, pattern);
  }
  ErrorCode TokenizePatternParams(PMString const* text, TslMgrPatternData* pattern, short keysGiven,
                                  IWorkspace* workspace) override {
    return core_->TokenizePatternParams(text, pattern, keysGiven, workspace);
  }
  ErrorCode SetPatternsLinkState(UIDList const& frames, short const& state) override {
    return core_->SetPatternsLinkState(frames, state);
  }
  ErrorCode SetAfterDocResponderINXState(short state) override { return core_->SetAfterDocResponderINXState(state); }
  ErrorCode AddAlttextParam(TslMgrPatternData* pattern, int number) override {
    return core_->AddAlttextParam(pattern, number);
  }
  bool IsUsingOldColorFormat(PMString const& value) override { return core_->IsUsingOldColorFormat(value); }

 private:
  InterfacePtr<ITslMgrPrivateUtils> core_;
};

class TestPlugIn : public PlugIn {
 public:
  TestPlugIn() : PlugIn(kTestPluginID, "BarcodeBaseTest", 1, 0) {}
  void LoadFactories(host::ObjectModel& om) override {
    om.Register<TestPrivateUtils>(kTestPrivateUtilsImpl, kTestPluginID);
    om.Register<TestProvider>(kTestProviderImpl, kTestPluginID);
  }
  void DeclareResources(host::ObjectModel& om) override {
    om.AddInToClass(kUtilsBoss, IID_ITSLMGRPRIVATEUTILS, kTestPrivateUtilsImpl, kTestPluginID);
    om.DeclareClass(kTestProviderBoss, kInvalidClass, kTestPluginID,
                    {{IID_ITSLMGRPATTERNPROVIDER, kTestProviderImpl}});
    om.DeclareClass(kCorePrivateUtilsBoss, kInvalidClass, kTestPluginID,
                    {{IID_ITSLMGRPRIVATEUTILS, kTslMgrPrivateUtilsImpl}});
  }
};

// Stands before gEnvironment so that it is constructed first; that initializer takes its address.
TestPlugIn gTestPlugIn;

// Loaded, not started: the tests build providers themselves.
[[maybe_unused]] ::testing::Environment* const gEnvironment =
    ::testing::AddGlobalTestEnvironment(new harness::PlugInEnvironment({"", {&gTestPlugIn}, false}));

}  // namespace

// object_ is declared before provider_ and so is set first; provider_ is a typed view of the same
// object. The cast holds because this boss declares TestProvider for the interface.
ProviderRef::ProviderRef()
    : object_(static_cast<ITslMgrPatternProvider*>(CreateObject(kTestProviderBoss, IID_ITSLMGRPATTERNPROVIDER))),
      provider_(static_cast<TestProvider*>(object_.get())) {}

}  // namespace barcodebase_test
