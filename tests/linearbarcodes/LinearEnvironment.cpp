#include "LinearEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ITslMgrDataAccessor.h"
#include "host/model/IPageItem.h"
#include "host/model/ModelIDs.h"
#include "host/model/TestSupport.h"
#include "host/objects/Application.h"
#include "host/objects/InterfacePtr.h"
#include "host/place/PlacedGraphics.h"

namespace linear_test {

namespace {

harness::TempDir* gFolders = nullptr;
UIDRef gDocument, gFrame;

class Environment : public ::testing::Environment {
 public:
  void SetUp() override {
    gFolders = new harness::TempDir;
    harness::UseFreshFolders(*gFolders);
    auto& app = host::Application::Instance();
    app.LoadPlugIns(TESSALY_PLUGIN_DIR, TESSALY_RESOURCE_DIR);
    app.Startup();
    gDocument = host::test::NewDocument();
    gFrame = NewFrame();
  }
  void TearDown() override {
    host::Application::Instance().Shutdown();
    delete gFolders;
  }
};

[[maybe_unused]] ::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new Environment);

}  // namespace

TslMgrPatternData StorePattern(char const* key) {
  InterfacePtr<ITslMgrDataAccessor> accessor(GetExecutionContextSession(), IID_ITSLMGRDATAACCESSOR);
  TslMgrPatternData const* pattern = accessor ? accessor->GetPattern(PMString(key)) : nullptr;
  return pattern ? *pattern : TslMgrPatternData();
}

UIDRef TestFrame() { return gFrame; }

UIDRef NewFrame() { return host::test::AddRectangleFrame(gDocument, PMRect(0, 0, 200, 100)); }

int32 FrameChildren(UIDRef const& frame) {
  InterfacePtr<IHierarchy> hierarchy(frame, IID_IHIERARCHY);
  return hierarchy ? hierarchy->GetChildCount() : -1;
}

std::string EmbeddedEPS(UIDRef const& frame) {
  InterfacePtr<IHierarchy> hierarchy(frame, IID_IHIERARCHY);
  if (!hierarchy || hierarchy->GetChildCount() < 1) return "";
  std::string eps;
  if (!host::GetPlacedGraphicData(UIDRef(frame.GetDataBase(), hierarchy->GetChildUID(0)), &eps)) return "";
  return eps;
}

std::string WriteEPS(TslMgrPatternData& data, harness::TempDir const& dir, std::string const& name) {
  data.m_File = dir / (name + ".eps");
  if (data.writePostscriptToFile(TestFrame()) != kSuccess) return "";
  std::ifstream in(data.m_File, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace linear_test
