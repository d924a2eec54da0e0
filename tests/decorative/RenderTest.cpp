// Every fill, with its defaults and with edge values, run by the host's
// interpreter and Ghostscript: it draws inside its box, leaves the operand stack as it found
// it and inks exactly the colours it was given.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/harness/Harness.h"
#include "tests/harness/PatternHelpers.h"
#include "tests/decorative/Picture.h"
#include "host/interp/Interpreter.h"

namespace {

using decorative_test::Picture;
using decorative_test::Render;
using harness::StorePattern;

constexpr double kWidth = 200, kHeight = 100;

enum class Colours {
  kGiven,     // colour values written as they are set
  kDocument,  // written for a frame of a document: colours without a swatch take its default (black)
};

struct FillCase {
  std::string name;
  std::string fill;                                 // the key without its prefix and suffix
  std::vector<std::pair<int, const char*>> values;  // position, value
  std::string inks;  // the CMYK channels that carry ink; every other stays clean
  Colours colours = Colours::kGiven;
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

std::string Key(const std::string& fill) { return "0xA9B00kQltr1" + fill + "StringKey"; }

const char* const kCyan = "1 0 0 0 setcmykcolor ";
const char* const kMagenta = "0 1 0 0 setcmykcolor ";
const char* const kYellow = "0 0 1 0 setcmykcolor ";

std::vector<FillCase> Cases() {
  // Each fill with its defaults: the inks of its default colours, or black from the document.
  const std::pair<const char*, const char*> defaults[] = {
      {"Waves", "K"},        {"Dots", "K"},       {"Squares", "K"},  {"Triangles", "K"},
      {"ZipCode", "K"},      {"RandomLines", "K"}, {"Weave", "CMYK"}, {"Spirals", "CMY"},
      {"ConcentricCircles", "MY"}, {"Wiggles", "MY"}, {"Sparkles", "MY"}, {"RandomVs", "K"},
      {"ConcentricCirclesGrid", "K"}};
  std::vector<FillCase> cases;
  for (auto const& [fill, inks] : defaults) {
    cases.push_back({std::string(fill) + "_defaults", fill, {}, inks});
    cases.push_back({std::string(fill) + "_in_a_document", fill, {}, "K", Colours::kDocument});
  }
  std::vector<FillCase> edges = {
      {"Dots_smallest_gap", "Dots", {{1, "0.3"}, {2, "0.5"}}, "K"},
      {"Dots_fill_and_stroke_in_their_colours", "Dots", {{5, kCyan}, {6, "true"}, {7, "2"}, {8, kMagenta}}, "CM"},
      {"Dots_neither_fill_nor_stroke", "Dots", {{4, "false"}}, ""},
      {"Squares_cells_larger_than_the_gap", "Squares", {{1, "20"}, {2, "4"}, {4, "0"}}, "K"},
      {"Squares_stroke_only", "Squares", {{5, "false"}, {7, "true"}, {9, kYellow}}, "Y"},
      {"Triangles_fill_only", "Triangles", {{3, "0"}, {4, "180"}, {5, "true"}, {6, kMagenta}, {7, "false"}}, "M"},
      {"RandomVs_angle_0", "RandomVs", {{4, "0"}}, "K"},
      {"RandomVs_angle_45", "RandomVs", {{4, "45"}}, "K"},
      {"RandomVs_angle_60", "RandomVs", {{4, "60"}}, "K"},
      {"RandomVs_angle_90", "RandomVs", {{4, "90"}}, "K"},
      {"RandomVs_smallest_size", "RandomVs", {{1, "1"}}, "K"},
      {"RandomVs_smallest_gap", "RandomVs", {{2, "50"}}, "K"},
      {"RandomVs_closed_filled_and_stroked", "RandomVs", {{3, "true"}, {7, kMagenta}, {8, "true"}, {9, kCyan}}, "CM"},
      {"Waves_angle_0", "Waves", {{4, "0"}}, "K"},
      {"Waves_angle_45", "Waves", {{4, "45"}}, "K"},
      {"Waves_angle_60", "Waves", {{4, "60"}}, "K"},
      {"Waves_angle_90", "Waves", {{4, "90"}, {6, kYellow}}, "Y"},
      {"Waves_smallest_length", "Waves", {{1, "1"}}, "K"},
      {"Waves_smallest_distance", "Waves", {{3, "1"}}, "K"},
      // The endlines, drawn last, cover every line.
      {"Weave_smallest_size", "Weave", {{1, "0.5"}, {2, "1"}}, "CMY"},
      {"Weave_many_lines", "Weave", {{2, "100"}}, "CMYK"},
      {"Weave_without_endlines", "Weave", {{3, "false"}, {6, kMagenta}}, "M"},
      {"Weave_endlines_only", "Weave", {{2, "0"}, {8, kYellow}}, "Y"},
      {"Wiggles_smallest_size", "Wiggles", {{1, "0.1"}}, "MY"},
      {"Wiggles_turned", "Wiggles", {{2, "30"}, {3, "0"}, {4, kCyan}}, "C"},
      {"Sparkles_smallest_size", "Sparkles", {{1, "1"}}, "MY"},
      {"Sparkles_large_and_turned", "Sparkles", {{1, "30"}, {2, "10"}, {4, kCyan}}, "C"},
      {"Spirals_fill_circle", "Spirals", {{1, "fill_circle"}}, "CMY"},
      {"Spirals_stroke_circle", "Spirals", {{1, "stroke_circle"}}, "CMY"},
      {"Spirals_stroke_square_with_jitter", "Spirals", {{1, "stroke_square"}, {5, "30"}, {6, "10"}}, "CMY"},
      {"Spirals_archimedean", "Spirals", {{4, "false"}, {9, kCyan}}, "C"},
      {"Spirals_capped_at_20000_shapes", "Spirals", {{2, "999999"}, {3, "0.1"}}, "CMY"},
      {"Spirals_smallest_style", "Spirals", {{2, "10"}, {3, "10"}}, "CMY"},
      {"ConcentricCircles_one_circle", "ConcentricCircles", {{1, "1"}}, "MY"},
      {"ConcentricCircles_many_circles", "ConcentricCircles", {{1, "2000"}, {3, "0.1"}}, "MY"},
      {"ConcentricCircles_jittered", "ConcentricCircles", {{4, kCyan}, {5, "true"}, {6, "20"}}, "C"},
      // Stepping inwards from beyond the half diagonal, every circle passes outside the frame.
      {"ConcentricCircles_inwards", "ConcentricCircles", {{2, "500"}}, ""},
      {"ConcentricCirclesGrid_inwards", "ConcentricCirclesGrid", {{5, "100"}}, "K"},
      {"ConcentricCirclesGrid_radius_at_the_half_diagonal", "ConcentricCirclesGrid",
       {{1, "2"}, {4, "1000"}, {5, "1.41421356"}}, "K"},
      {"ConcentricCirclesGrid_many_circles_any_angle", "ConcentricCirclesGrid",
       {{3, "360"}, {4, "1000"}, {7, kYellow}}, "Y"},
      {"RandomLines_no_lines", "RandomLines", {{3, "0"}}, ""},
      {"RandomLines_many_lines", "RandomLines", {{3, "5000"}, {4, "0.1"}}, "K"},
      {"RandomLines_without_offset", "RandomLines", {{2, "0"}, {5, kYellow}}, "Y"},
      {"ZipCode_with_suffix", "ZipCode", {{2, "1234"}}, "K"},
      {"ZipCode_message_without_a_zip_code", "ZipCode", {{1, ""}, {2, "1234"}}, "K"},
  };
  cases.insert(cases.end(), edges.begin(), edges.end());
  return cases;
}

class FillRender : public ::testing::TestWithParam<FillCase> {
 protected:
  // The EPS of the pattern with the case's values, for a frame of kWidth by kHeight.
  std::string Write(const FillCase& c) {
    TslMgrPatternData p = StorePattern(Key(c.fill).c_str());
    EXPECT_FALSE(p.m_Params.empty()) << c.fill;
    p.SetWidth(kWidth);
    p.SetHeight(kHeight);
    for (auto const& [position, value] : c.values) {
      PMString error;
      EXPECT_EQ(p.SetParam(position, PMString(value, PMString::kNotTranslatable), &error), kSuccess)
          << position << " = " << value << ": " << error.GetUTF8String();
    }
    if (c.colours == Colours::kDocument) return harness::WriteEPS(p, dir_, "fill");
    p.m_File = dir_ / "fill.eps";
    if (p.writePostscriptToFile(UIDRef()) != kSuccess) return "";
    std::ifstream in(p.m_File, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  harness::TempDir dir_;
};

TEST_P(FillRender, DrawsInsideItsBoxAndInksItsColours) {
  const FillCase& c = GetParam();
  std::string eps = Write(c);
  ASSERT_FALSE(eps.empty());
  EXPECT_EQ(eps.find("~!~"), std::string::npos);

  // Nothing inked beyond the box, on a white margin around it.
  Picture picture = Render(eps, dir_, 2, 20);
  ASSERT_GT(picture.width, 0);
  EXPECT_EQ(picture.InkedOutsideTheBox(), 0);

  auto stack = host::Interpreter::Instance().RunEPS(eps + "\n(stack ) print count ==\n");
  ASSERT_TRUE(stack.ok) << stack.errorMessage;
  EXPECT_NE(stack.output.find("stack 0\n"), std::string::npos) << stack.output;

  auto ink = harness::InkCoverage(eps, dir_.path());
  const std::string& inks = c.inks;
  for (int channel = 0; channel < 4; ++channel) {
    if (inks.find("CMYK"[channel]) != std::string::npos)
      EXPECT_GT(ink[channel], 0) << "CMYK"[channel];
    else
      EXPECT_EQ(ink[channel], 0) << "CMYK"[channel];
  }
}

INSTANTIATE_TEST_SUITE_P(Fills, FillRender, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<FillCase>& info) { return info.param.name; });

}  // namespace

namespace {

// Random Lines seeds the generator with its Random Seed: the picture repeats with the seed and changes with it.
TEST(RandomLines, TheSeedDecidesThePicture) {
  harness::TempDir dir;
  auto picture = [&](const char* seed) {
    TslMgrPatternData p = StorePattern("0xA9B00kQltr1RandomLinesStringKey");
    p.SetWidth(kWidth);
    p.SetHeight(kHeight);
    PMString error;
    EXPECT_EQ(p.SetParam(1, PMString(seed, PMString::kNotTranslatable), &error), kSuccess);
    Picture rendered = Render(harness::WriteEPS(p, dir, "lines"), dir, 2, 0);
    EXPECT_GT(rendered.width, 0);
    return rendered.grey;
  };
  const auto first = picture("125");
  EXPECT_EQ(picture("125"), first);
  EXPECT_NE(picture("126"), first);
}

}  // namespace
