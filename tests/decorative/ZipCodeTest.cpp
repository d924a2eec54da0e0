// The Zip Code fill read back from its picture: one bar per POSTNET element,
// tall or short as the digits and the check digit say, and only digits taken.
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

constexpr const char* kZipCode = "0xA9B00kQltr1ZipCodeStringKey";

// The POSTNET elements of a digit, 1 for a tall bar.
const char* const kDigitBars[10] = {"11000", "00011", "00101", "00110", "01001",
                                    "01010", "01100", "10001", "10010", "10100"};

// The tall/short pattern of the whole code: frame bars around the digits and the check digit.
std::string ExpectedBars(const std::string& digits) {
  int sum = 0;
  std::string bars = "1";
  for (char c : digits) {
    bars += kDigitBars[c - '0'];
    sum += c - '0';
  }
  return bars + kDigitBars[(10 - sum % 10) % 10] + "1";
}

constexpr double kPixelsPerPoint = 10;

// The bars left to right, by their middles in points: found 2 points above
// the box's bottom, where tall and short bars both stand.
std::vector<double> BarMiddles(const Picture& p) {
  std::vector<double> middles;
  const double step = 1 / kPixelsPerPoint;
  for (double x = 0; x < 200; x += step) {
    if (!p.DarkAt(x, 2) || p.DarkAt(x - step, 2)) continue;
    double end = x;
    while (p.DarkAt(end + step, 2)) end += step;
    middles.push_back((x + end) / 2);
    x = end;
  }
  return middles;
}

// "1" for a bar that reaches above 7 points, "0" for one that does not.
std::string ReadBars(const Picture& p) {
  std::string bars;
  for (double x : BarMiddles(p)) bars += p.DarkAt(x, 7) ? '1' : '0';
  return bars;
}

std::string WriteZip(const char* zip, const char* suffix, const harness::TempDir& dir) {
  TslMgrPatternData p = harness::StorePattern(kZipCode);
  PMString error;
  EXPECT_EQ(p.SetParam(1, PMString(zip, PMString::kNotTranslatable), &error), kSuccess);
  EXPECT_EQ(p.SetParam(2, PMString(suffix, PMString::kNotTranslatable), &error), kSuccess);
  return harness::WriteEPS(p, dir, "zip");
}

struct ZipCase {
  const char* name;
  const char* zip;
  const char* suffix;
};

void PrintTo(const ZipCase& c, std::ostream* os) { *os << c.name; }

class ZipCodeBars : public ::testing::TestWithParam<ZipCase> {};

TEST_P(ZipCodeBars, FollowTheDigitsAndTheirCheckDigit) {
  const ZipCase& c = GetParam();
  harness::TempDir dir;
  std::string digits = std::string(c.zip) + c.suffix;
  Picture picture = Render(WriteZip(c.zip, c.suffix, dir), dir, kPixelsPerPoint, 0);
  std::string bars = ReadBars(picture);
  EXPECT_EQ(bars.size(), digits.size() == 5 ? 32u : 52u);
  EXPECT_EQ(bars, ExpectedBars(digits));
  // 3 points from the left, 1 from the bottom; tall bars end at 10 points, short ones at 4.6.
  std::vector<double> middles = BarMiddles(picture);
  ASSERT_FALSE(middles.empty());
  EXPECT_NEAR(middles[0], 3, 0.2);
  for (size_t i = 0; i < middles.size() && i < bars.size(); ++i) {
    double top = bars[i] == '1' ? 10 : 4.6;
    EXPECT_TRUE(picture.DarkAt(middles[i], top - 0.2)) << i;
    EXPECT_FALSE(picture.DarkAt(middles[i], top + 0.2)) << i;
    EXPECT_TRUE(picture.DarkAt(middles[i], 1.2)) << i;
    EXPECT_FALSE(picture.DarkAt(middles[i], 0.8)) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Codes, ZipCodeBars,
                         ::testing::Values(ZipCase{"Default_10001_check_8", "10001", ""},
                                           ZipCase{"Zip4_10001_1234_check_8", "10001", "1234"},
                                           ZipCase{"Every_digit", "01234", "5678"},
                                           ZipCase{"Check_digit_0", "99990", ""}),
                         [](const ::testing::TestParamInfo<ZipCase>& info) { return std::string(info.param.name); });

TEST(ZipCode, WithoutAZipCodeDrawsTheMessageInsteadOfBars) {
  harness::TempDir dir;
  std::string eps = WriteZip("", "1234", dir);
  EXPECT_NE(eps.find("(Zip Code must be either 5 or 9 digits) show"), std::string::npos);
  EXPECT_EQ(ReadBars(Render(eps, dir, kPixelsPerPoint, 0)).find('1'), std::string::npos);  // no tall bar
  EXPECT_GT(harness::InkCoverage(eps, dir.path())[3], 0);
}

TEST(ZipCode, TakesOnlyDigitsWithItsOwnMessage) {
  for (auto [position, value] : {std::pair{1, "1000a"}, {1, "10)01"}, {1, "1 001"}, {2, "12(4"}, {2, "-123"}}) {
    TslMgrPatternData p = harness::StorePattern(kZipCode);
    PMString error;
    EXPECT_NE(p.SetParam(position, PMString(value, PMString::kNotTranslatable), &error), kSuccess) << value;
    EXPECT_EQ(error.GetUTF8String(), "0xF8900kZipCodeDigitsErrorKey") << value;
  }
}

// A value that comes in past the rules (an older document) is still only data.
TEST(ZipCode, AnyTextIsWrittenAsStringData) {
  harness::TempDir dir;
  TslMgrPatternData p = harness::StorePattern(kZipCode);
  ASSERT_EQ(p.m_Params.size(), 2u);
  p.m_Params[0].m_CurrentValue = PMString("1) (2", PMString::kNotTranslatable);
  std::string eps = harness::WriteEPS(p, dir, "zip");
  EXPECT_NE(eps.find("(1\\) \\(2) () tpg9 tpf9"), std::string::npos);
  auto r = host::Interpreter::Instance().RunEPS(eps);
  EXPECT_TRUE(r.ok) << r.errorMessage;
}

}  // namespace
