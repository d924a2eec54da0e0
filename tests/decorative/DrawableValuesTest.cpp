// Every numeric parameter of the fills (the decorative ones and the core's
// Crosses, Lines and Scallops) at its minimum and its maximum, and the
// combinations that make each drawing heaviest, on a small and a large
// frame: each is either refused before anything is drawn, with a message
// that names a parameter it was given, or linked and then drawn at 300 dpi
// within the interpreter's time limit.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/harness/DrawableValues.h"

namespace {

using harness::DrawFrame;
using harness::StorePattern;

const DrawFrame kFrames[] = {harness::kSmallFrame, harness::kLargeFrame};

struct Fill {
  const char* name;  // for the case names
  const char* key;
  std::vector<int> numbers;  // the positions of its numeric parameters
};
const Fill kFills[] = {
    {"Waves", "0xA9B00kQltr1WavesStringKey", {1, 2, 3, 4, 5}},
    {"Dots", "0xA9B00kQltr1DotsStringKey", {1, 2, 3, 7}},
    {"Squares", "0xA9B00kQltr1SquaresStringKey", {1, 2, 3, 4, 8}},
    {"Triangles", "0xA9B00kQltr1TrianglesStringKey", {1, 2, 3, 4, 8}},
    {"RandomLines", "0xA9B00kQltr1RandomLinesStringKey", {1, 2, 3, 4}},
    {"Weave", "0xA9B00kQltr1WeaveStringKey", {1, 2, 4, 5, 7}},
    {"Spirals", "0xA9B00kQltr1SpiralsStringKey", {2, 3, 5, 6, 7, 8}},
    {"ConcentricCircles", "0xA9B00kQltr1ConcentricCirclesStringKey", {1, 2, 3, 6}},
    {"Wiggles", "0xA9B00kQltr1WigglesStringKey", {1, 2, 3}},
    {"Sparkles", "0xA9B00kQltr1SparklesStringKey", {1, 2, 3}},
    {"RandomVs", "0xA9B00kQltr1RandomVsStringKey", {1, 2, 4, 6}},
    {"ConcentricCirclesGrid", "0xA9B00kQltr1ConcentricCirclesGridStringKey", {1, 2, 3, 4, 5, 6}},
    {"Crosses", "0xA9B00kTslMgrCrossesStringKey", {1, 2, 3, 4, 5}},
    {"Lines", "0xA9B00kTslMgrLinesStringKey", {1, 2, 3, 4, 6, 7}},
    {"Scallops", "0xA9B00kTslMgrScallopsStringKey", {2, 3, 4, 5, 6}},
};

// The combinations that make a drawing heaviest, or that cannot be drawn at all.
struct Heavy {
  const char* fill;
  const char* name;
  std::map<int, std::string> values;  // position, value
};
const Heavy kHeavy[] = {
    {"Waves", "shortest_and_closest", {{1, "1"}, {3, "1"}}},
    {"Waves", "highest_and_widest", {{1, "1"}, {2, "10000"}, {5, "10000"}}},
    {"Dots", "no_size", {{1, "0"}, {7, "0"}}},
    {"Dots", "largest_cells_closest", {{1, "1000"}, {2, "0.5"}, {7, "1000"}}},
    {"Dots", "smallest_gap", {{1, "0.3"}, {2, "0.5"}}},
    {"Squares", "large_squares_smallest_gap", {{1, "30"}, {2, "0.5"}}},
    {"Squares", "no_size", {{1, "0"}, {8, "0"}}},
    {"Triangles", "no_size", {{1, "0"}, {8, "0"}}},
    {"Triangles", "largest_cells_closest", {{1, "1000"}, {2, "0.5"}, {8, "1000"}}},
    {"RandomVs", "smallest_step", {{1, "1"}, {2, "50"}}},
    {"RandomVs", "large_vs_small_multiple", {{1, "50"}, {2, "20"}}},
    {"RandomVs", "no_step", {{1, "1"}, {2, "1"}}},
    {"Weave", "smallest_with_most_lines", {{1, "0.5"}, {2, "1000000"}}},
    {"Weave", "widest_lines", {{1, "0.5"}, {5, "10000"}, {7, "10000"}}},
    {"Wiggles", "smallest_widest", {{1, "0.1"}, {3, "10000"}}},
    {"Sparkles", "smallest_widest", {{1, "1"}, {3, "10000"}}},
    {"Spirals", "most_and_largest_shapes", {{2, "999999"}, {3, "0.1"}, {7, "10000"}, {8, "10000"}}},
    {"Spirals", "most_shapes_archimedean", {{2, "999999"}, {3, "0.1"}, {4, "false"}}},
    {"ConcentricCircles", "most_circles", {{1, "1000000"}}},
    {"ConcentricCircles", "farthest_jitter_widest", {{2, "10000"}, {3, "10000"}, {5, "true"}, {6, "10000"}}},
    {"ConcentricCirclesGrid", "closest_cells_most_circles", {{1, "1000"}, {2, "1"}, {4, "1000"}, {6, "800"}}},
    {"RandomLines", "most_lines_widest", {{2, "10000"}, {3, "1000000"}, {4, "10000"}}},
    {"RandomLines", "many_wide_lines", {{3, "20000"}, {4, "50"}}},
    {"Crosses", "largest_cells_closest", {{1, "1000"}, {2, "0.5"}, {5, "1000"}}},
    {"Lines", "closest_most_iterations", {{1, "0.1"}, {3, "1000000"}}},
    {"Lines", "angle_not_whole", {{2, "0.5"}}},
    {"Lines", "tiny_angle", {{2, "1e-30"}}},
    {"Lines", "closest_dashes", {{1, "0.1"}, {6, "0.5"}, {7, "0"}}},
    {"Scallops", "smallest_narrowest", {{2, "0.5"}, {6, "2"}}},
};

struct ValuesCase {
  std::string name;
  const char* key;
  DrawFrame frame;
  // Either a parameter position, tried at its minimum and its maximum, or a heavy combination.
  int position = 0;
  std::map<int, std::string> values;
};

void PrintTo(const ValuesCase& c, std::ostream* os) { *os << c.name; }

std::vector<ValuesCase> Cases() {
  std::vector<ValuesCase> cases;
  for (const DrawFrame& frame : kFrames) {
    for (const Fill& fill : kFills) {
      for (int n : fill.numbers)
        cases.push_back({std::string(fill.name) + "_" + std::to_string(n) + "_" + frame.name, fill.key, frame, n, {}});
      for (const Heavy& h : kHeavy)
        if (std::string(h.fill) == fill.name)
          cases.push_back({std::string(fill.name) + "_" + h.name + "_" + frame.name, fill.key, frame, 0, h.values});
    }
  }
  return cases;
}

class DrawableValues : public ::testing::TestWithParam<ValuesCase> {};

TEST_P(DrawableValues, AreRefusedWithTheirNameOrDrawAt300Dpi) {
  const ValuesCase& c = GetParam();
  if (c.position == 0) return harness::ExpectRefusedOrDrawn(c.key, c.frame, c.values);
  TslMgrPatternData p = StorePattern(c.key);
  const TslMgrParamInfo* param = p.FindParam(c.position);
  ASSERT_TRUE(param && harness::IsNumber(param->GetParamType())) << "no number at this position";
  harness::ExpectRefusedOrDrawn(c.key, c.frame, {{c.position, harness::NumberText(double(param->m_Min))}});
  harness::ExpectRefusedOrDrawn(c.key, c.frame, {{c.position, harness::NumberText(double(param->m_Max))}});
}

INSTANTIATE_TEST_SUITE_P(Fills, DrawableValues, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ValuesCase>& info) { return info.param.name; });

// The refusal as the user reads it, from a new frame of the size.
std::string Refusal(const char* key, harness::DrawFrame const& size, std::map<PMString, PMString> const& values) {
  IDataBase* db = harness::TestFrame().GetDataBase();
  UIDRef frame = host::test::AddRectangleFrame(UIDRef(db, db->GetRootUID()), PMRect(0, 0, size.width, size.height));
  PMString error;
  Utils<ITslMgrUtils> utils;
  if (!utils) return "(no utilities)";
  if (utils->ApplyPattern(PMString(key), frame, values, &error) == kSuccess) return "(applied)";
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);
  if (error.IsTranslatable()) error.Translate();
  return error.GetUTF8String();
}

PMString Value(const char* v) { return PMString(v, PMString::kNotTranslatable); }

// The refusals are built from the string table's texts: every parameter in its place.
TEST(DrawingCheckMessages, ReadWithEveryValueInItsPlace) {
  EXPECT_EQ(Refusal("0xA9B00kQltr1SquaresStringKey", harness::kSmallFrame,
                    {{PMString("0xA9B00kTslMgrSquareSizeKey"), Value("0")},
                     {PMString("0xA9B00kTslMgrStrokeWeightKey"), Value("0")}}),
            "Squares cannot be drawn: Square Size 0 with Stroke Weight 0 gives its shape no size: make either larger "
            "than 0.");
  EXPECT_EQ(Refusal("0xA9B00kQltr1DotsStringKey", harness::kSmallFrame,
                    {{PMString("0xA9B00kTslMgrElementGapKey"), Value("0.5")}}),
            "Dots would take too long to draw on a frame of 288 x 144 points: Element Gap 0.5, Dot Size 15 and Stroke "
            "Weight 1 make about 487205 shapes, tiles or strokes, and at most 40000 are drawn. Make the steps or sizes "
            "larger, the counts smaller, or the frame smaller.");
}

}  // namespace
