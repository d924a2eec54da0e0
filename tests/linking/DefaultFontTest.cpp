/*
 * Loads the plug-ins, starts the host application, checks that the default font and style come out
 * as Helvetica Regular, and shuts the application down again.
 */
#include <gtest/gtest.h>

#include "ITslMgrPrivateUtils.h"
#include "host/model/TestSupport.h"
#include "host/objects/Application.h"

namespace {

TEST(DefaultFont, TheApplicationsTextFontIsHelveticaRegular) {
  host::test::TempFolders folders;
  setenv("TEST_STORE_FAKES", "", 1);
  host::Application::Instance().LoadPlugIns(STORE_PLUGIN_DIR, TESSALY_RESOURCE_DIR);
  host::Application::Instance().Startup();
  PMString font, style;
  {
    // Scoped so that utils is gone before Shutdown runs.
    Utils<ITslMgrPrivateUtils> utils;
    ASSERT_TRUE(utils);
    EXPECT_EQ(utils->GetDefaultFontAndStyleName(font, style), kSuccess);
  }
  EXPECT_EQ(font.GetUTF8String(), "Helvetica");
  EXPECT_EQ(style.GetUTF8String(), "Regular");
  host::Application::Instance().Shutdown();
}

}  // namespace
