/*
 * Takes patterns from the running store and follows them to the PostScript they produce.
 * LinksIntoANewFrame is the full path: SetValues, a fresh frame, LinkData, then EmbeddedEPS to
 * read the artwork back. WriteEPS is the short path, writing to a file without linking anything.
 * Both need the environment's document and frame, so they work only between its SetUp and
 * TearDown.
 */
#include "contracts/ITslMgrData.h"
#include "tests/harness/PatternHelpers.h"

#include <fstream>
#include <sstream>

#include "contracts/ITslMgrDataAccessor.h"
#include "tests/harness/TestSupport.h"
#include "host/interp/Interpreter.h"
#include "host/model/IPageItem.h"
#include "host/objects/Application.h"
#include "host/objects/InterfacePtr.h"
#include "host/place/PlacedGraphics.h"

namespace harness {

// The record is returned by value, so a test may change its parameters without touching the
// store's own. With no accessor or an unknown key the result is a default-made record, which
// callers can tell by its empty m_Params.
TslMgrPatternData StorePattern(char const* key) {
  InterfacePtr<ITslMgrDataAccessor> accessor(GetExecutionContextSession(), IID_ITSLMGRDATAACCESSOR);
  TslMgrPatternData const* pattern = accessor ? accessor->GetPattern(PMString(key)) : nullptr;
  return pattern ? *pattern : TslMgrPatternData();
}

UIDRef NewFrame() { return host::test::AddRectangleFrame(TestDocument(), PMRect(0, 0, 200, 100)); }

int32 FrameChildren(UIDRef const& frame) {
  InterfacePtr<IHierarchy> hierarchy(frame, IID_IHIERARCHY);
  // -1 means the frame has no hierarchy at all, as distinct from 0 for an empty frame.
  return hierarchy ? hierarchy->GetChildCount() : -1;
}

std::string EmbeddedEPS(UIDRef const& frame) {
  InterfacePtr<IHierarchy> hierarchy(frame, IID_IHIERARCHY);
  // Only the first child is read, so further items in the frame don't affect the result.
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
  // The drawn rectangle is held against 0 to width and 0 to height, not against the box's own
  // corners. With a 200 point wide box and a slack of 0.5, a right edge at 200.4 passes and one at
  // 200.6 fails.
  if (drawn.left < -slack || drawn.top < -slack || drawn.right > width + slack || drawn.bottom > height + slack)
    return ::testing::AssertionFailure() << "drawn " << drawn.left.GetValue() << " " << drawn.top.GetValue() << " "
                                         << drawn.right.GetValue() << " " << drawn.bottom.GetValue() << " in a box of "
                                         << width << " by " << height;
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult SetValues(TslMgrPatternData& data, std::map<int, std::string> const& values) {
  // The map gives the numbers in rising order, and the first refusal ends the loop; values set
  // before it stay in data.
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
  // This must be fatal, as the lines below use the first and last parameter directly. It ends only
  // this function, though, and the calling test runs on.
  ASSERT_GE(p.m_Params.size(), 2u);
  for (size_t i = 0; i < p.m_Params.size(); ++i) EXPECT_EQ(p.m_Params[i].GetParamNumber(), int32(i + 1));
  EXPECT_EQ(p.FindParam(1)->GetParamType(), ITslMgrData::kTextParam);
  EXPECT_EQ(*p.m_Params.back().GetParamName(), PMString("0xA9B00kBarcodeColor"));
  EXPECT_EQ(p.m_Params.back().GetParamType(), ITslMgrData::kColorParam);
  EXPECT_EQ(*p.m_Params.back().GetCurrentValue(), PMString("0 0 0 1 setcmykcolor"));
  EXPECT_TRUE(p.m_UseParamsInFileName);
  EXPECT_EQ(p.m_FileNameParams, std::vector<int32>{1});
  // Each parameter is copied because p is const and SetCurrentValue changes its object; putting
  // the default back in runs it through the parameter's own checks.
  for (TslMgrParamInfo param : p.m_Params) {
    PMString error;
    EXPECT_EQ(param.SetCurrentValue(*param.GetCurrentValue(), &error), kSuccess)
        << param.GetParamName()->GetUTF8String() << " " << error.GetUTF8String();
  }
}

std::string WriteEPS(TslMgrPatternData& data, TempDir const& dir, std::string const& name) {
  // The path stays in the caller's record afterwards, and a second call with the same name and
  // folder uses the same file.
  data.m_File = dir / (name + ".eps");
  if (data.writePostscriptToFile(TestFrame()) != kSuccess) return "";
  std::ifstream in(data.m_File, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace harness
