#include <gtest/gtest.h>

#include "contracts/ITslMgrData.h"
#include "contracts/ITslMgrPrivateUtils.h"
#include "contracts/ITslMgrUtils.h"
#include "host/model/UIDRef.h"
#include "host/objects/InterfacePtr.h"
#include "tests/harness/TestSupport.h"
#include "host/objects/Application.h"

namespace {

TEST(DefaultFont, TheApplicationsTextFontIsHelveticaRegular) {
  harness::FreshFolders folders;
  setenv("TEST_STORE_FAKES", "", 1);
  host::Application::Instance().LoadPlugIns(STORE_PLUGIN_DIR, TESSALY_RESOURCE_DIR);
  host::Application::Instance().Startup();
  PMString font, style;
  {
    Utils<ITslMgrPrivateUtils> utils;
    ASSERT_TRUE(utils);
    EXPECT_EQ(utils->GetDefaultFontAndStyleName(font, style), kSuccess);
  }
  EXPECT_EQ(font.GetUTF8String(), "Helvetica");
  EXPECT_EQ(style.GetUTF8String(), "Regular");
  host::Application::Instance().Shutdown();
}

TEST(PatternsLinkState, MarksFramesLinkedOrNot) {
  harness::FreshFolders folders;
  setenv("TEST_STORE_FAKES", "", 1);
  host::Application::Instance().LoadPlugIns(STORE_PLUGIN_DIR, TESSALY_RESOURCE_DIR);
  host::Application::Instance().Startup();
  {
    UIDRef doc = host::test::NewDocument();
    UIDRef frame = host::test::AddRectangleFrame(doc, PMRect(0, 0, 100, 50));
    Utils<ITslMgrUtils> utils;
    PMString error;
    ASSERT_EQ(utils->ApplyPattern(PMString("0xA9B00kTslMgrCrossesStringKey"), frame, {}, &error), kSuccess);
    InterfacePtr<ITslMgrData> data(frame, IID_ITSLMGRDATA);
    ASSERT_TRUE(data->IsLinkedToPattern());
    Utils<ITslMgrPrivateUtils> privateUtils;
    EXPECT_EQ(privateUtils->SetPatternsLinkState(UIDList(frame), 0), kSuccess);
    EXPECT_FALSE(data->IsLinkedToPattern());
    EXPECT_EQ(privateUtils->SetPatternsLinkState(UIDList(frame), 1), kSuccess);
    EXPECT_TRUE(data->IsLinkedToPattern());
  }
  host::Application::Instance().Shutdown();
}

}  // namespace
