// Every numeric parameter of every two-dimensional or composite barcode at its minimum and its
// maximum, on a small and a large frame: refused with its name, or drawn.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "DrawableValues.h"
#include "Stvx2DCatalogue.h"

namespace linear_test {
namespace {

struct LimitsCase {
  std::string name;
  char const* key;
  DrawFrame frame;
};
void PrintTo(LimitsCase const& c, std::ostream* os) { *os << c.name; }

// A readable name from the pattern's name key.
std::string CaseName(std::string key) {
  key = key.substr(key.find('k') + 1);
  key = key.substr(0, key.rfind("PatternName"));
  std::string name;
  for (char ch : key) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  return name;
}

std::vector<LimitsCase> Cases() {
  std::vector<LimitsCase> cases;
  for (DrawFrame const& frame : {kSmallFrame, kLargeFrame})
    for (char const* key : stvx2d::kModifierMapOrder)
      cases.push_back({CaseName(key) + "_" + frame.name, key, frame});
  return cases;
}

class MatrixLimits : public ::testing::TestWithParam<LimitsCase> {};

TEST_P(MatrixLimits, AreRefusedWithTheirNameOrDrawAt300Dpi) {
  ExpectEveryLimitRefusedOrDrawn(GetParam().key, GetParam().frame);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, MatrixLimits, ::testing::ValuesIn(Cases()),
                         [](::testing::TestParamInfo<LimitsCase> const& info) { return info.param.name; });

}  // namespace
}  // namespace linear_test
