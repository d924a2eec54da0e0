// The golden artwork that applying is compared with, byte for byte, is itself
// right: each barcode golden renders through the interpreter and reads back
// whole as the data it was made from; the fill draws ink.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "tests/harness/Harness.h"
#include "host/ui/CAlert.h"

namespace checks {
namespace {

struct GoldenCase {
  const char* name;  // tests/linearbarcodes/golden/<name>.eps
  // What the readers find: the data given (check digit of the system's),
  // UPC-E as the EAN-13 it stands for; empty for a fill.
  std::vector<std::string> decoded;
  bool addOns = false;
};
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

const GoldenCase kGoldens[] = {
    {"ean13", {"5901234123457"}},                    // from 590123412345
    {"ean13_addon5", {"5901234123457", "52495"}, true},  // from "5901234123457 52495"
    {"upce", {"0012345000065"}},                     // from 0123456
    {"crosses", {}},
};

std::string ReadGolden(const std::string& name) {
  std::ifstream in(std::string(TESSALY_SOURCE_DIR) + "/tests/linearbarcodes/golden/" + name + ".eps", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class GoldenDecode : public ::testing::TestWithParam<GoldenCase> {
 protected:
  harness::TempDir dir_;
};

TEST_P(GoldenDecode, RendersAndReadsBackAsItsData) {
  const GoldenCase& c = GetParam();
  const std::string eps = ReadGolden(c.name);
  ASSERT_FALSE(eps.empty()) << c.name;
  if (c.decoded.empty()) {
    const std::vector<double> inks = harness::InkCoverage(eps, dir_.path());
    ASSERT_EQ(inks.size(), 4u);
    EXPECT_GT(inks[3], 0.0) << "the fill draws no black";
    return;
  }
  const harness::RenderDecodeResult read =
      harness::RenderAndDecode(eps, dir_, harness::Reader::Zbar, {.addOns = c.addOns, .format = {}, .pure = true});
  ASSERT_TRUE(read.render.ok) << read.render.errorMessage;
  EXPECT_EQ(harness::FindInterpreterError(read.render.output), "");
  EXPECT_THAT(read.texts, ::testing::UnorderedElementsAreArray(c.decoded));
}

INSTANTIATE_TEST_SUITE_P(Goldens, GoldenDecode, ::testing::ValuesIn(kGoldens),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace checks
