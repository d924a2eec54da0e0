#include "ITslMgrData.h"
#include "LinearEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ITslMgrDataAccessor.h"
#include "host/interp/Interpreter.h"
#include "host/model/IPageItem.h"
#include "host/model/ModelIDs.h"
#include "harness/TestSupport.h"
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

::testing::AssertionResult DrawsInsideItsBox(std::string const& eps, double slack) {
  PMRect box, drawn;
  if (!host::ReadBoundingBox(eps, &box)) return ::testing::AssertionFailure() << "no bounding box";
  bool empty = true;
  host::InterpreterResult const measured = host::Interpreter::Instance().MeasureEPS(eps, &drawn, &empty);
  if (!measured.ok) return ::testing::AssertionFailure() << measured.errorMessage;
  if (empty) return ::testing::AssertionFailure() << "nothing is drawn";
  double const width = box.right - box.left, height = box.bottom - box.top;
  if (drawn.left < -slack || drawn.top < -slack || drawn.right > width + slack || drawn.bottom > height + slack)
    return ::testing::AssertionFailure() << "drawn " << drawn.left.GetValue() << " " << drawn.top.GetValue() << " "
                                         << drawn.right.GetValue() << " " << drawn.bottom.GetValue() << " in a box of "
                                         << width << " by " << height;
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult SetValues(TslMgrPatternData& data, std::map<int, std::string> const& values) {
  for (auto const& [n, value] : values) {
    PMString error;
    if (data.SetParam(n, PMString(value, PMString::kNotTranslatable), &error) != kSuccess)
      return ::testing::AssertionFailure() << "parameter " << n << " refused \"" << value << "\": " << error.GetUTF8String();
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult LinksIntoANewFrame(TslMgrPatternData& data, std::map<int, std::string> const& values,
                                              std::string* eps) {
  if (::testing::AssertionResult set = SetValues(data, values); !set) return set;
  UIDRef const frame = NewFrame();
  if (data.LinkData(frame, 0) != kSuccess) return ::testing::AssertionFailure() << "the link failed";
  *eps = EmbeddedEPS(frame);
  if (eps->empty()) return ::testing::AssertionFailure() << "no EPS embedded";
  return ::testing::AssertionSuccess();
}

void ExpectBarcodeConventions(TslMgrPatternData const& p) {
  ASSERT_GE(p.m_Params.size(), 2u);
  for (size_t i = 0; i < p.m_Params.size(); ++i) EXPECT_EQ(p.m_Params[i].GetParamNumber(), int32(i + 1));
  EXPECT_EQ(p.FindParam(1)->GetParamType(), ITslMgrData::kTextParam);
  EXPECT_EQ(*p.m_Params.back().GetParamName(), PMString("0xA9B00kBarcodeColor"));
  EXPECT_EQ(p.m_Params.back().GetParamType(), ITslMgrData::kColorParam);
  EXPECT_EQ(*p.m_Params.back().GetCurrentValue(), PMString("0 0 0 1 setcmykcolor"));
  EXPECT_TRUE(p.m_UseParamsInFileName);
  EXPECT_EQ(p.m_FileNameParams, std::vector<int32>{1});
  for (TslMgrParamInfo param : p.m_Params) {
    PMString error;
    EXPECT_EQ(param.SetCurrentValue(*param.GetCurrentValue(), &error), kSuccess)
        << param.GetParamName()->GetUTF8String() << " " << error.GetUTF8String();
  }
}

std::string WriteEPS(TslMgrPatternData& data, harness::TempDir const& dir, std::string const& name) {
  data.m_File = dir / (name + ".eps");
  if (data.writePostscriptToFile(TestFrame()) != kSuccess) return "";
  std::ifstream in(data.m_File, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A procedure named stroke is looked up when it runs, bound or not.
int StrokedBars(std::string const& eps) {
  host::InterpreterResult const run = host::Interpreter::Instance().Run(
      "userdict /bars 0 put /stroke { newpath userdict /bars 2 copy get 1 add put } bind def " +
      host::PostScriptOfEPS(eps) + "\n(BARS=) print userdict /bars get == flush\n");
  size_t const at = run.output.find("BARS=");
  return run.ok && at != std::string::npos ? std::stoi(run.output.substr(at + 5)) : -1;
}

::testing::AssertionResult ShowsTheMessageOf(PMString error, char const* key) {
  PMString expected(key);
  expected.Translate();
  error.Translate();
  std::string const text = expected.GetUTF8String();
  std::string const shown = error.GetUTF8String();
  if (shown.substr(0, text.find('^')) == text.substr(0, text.find('^'))) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "shown \"" << shown << "\", expected \"" << text << "\"";
}

}  // namespace linear_test
