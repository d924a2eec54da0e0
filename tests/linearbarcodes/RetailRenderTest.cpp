// The retail patterns end to end: the store's pattern with its defaults or
// other valid data, linked into a frame of a real document (finished by its
// modifier, measured where its box comes from the drawing, written, placed
// and embedded), and the embedded EPS run by the host's interpreter and read
// back by a real barcode reader.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "tests/linearbarcodes/LinearEnvironment.h"
#include "host/interp/Interpreter.h"
#include "host/objects/Application.h"
#include "host/ui/CAlert.h"
#include "linearbarcodes/StvxCatalogue.h"

namespace linear_test {
namespace {

struct RenderCase {
  char const* name;  // also the EPS file name
  char const* pattern;
  std::map<int, std::string> values;  // parameter number -> value; the defaults otherwise
  // What zbar reads, check digit included, in any order. zbar reads UPC-A
  // and UPC-E as the EAN-13 they stand for.
  std::vector<std::string> decoded;
  bool addOns = false;                // read with zbar's EAN-2 and EAN-5 symbologies on
};

void PrintTo(RenderCase const& c, std::ostream* os) { *os << c.name; }

// EAN-13 add-ons are written into the data after a blank; UPC-A takes its
// add-on as the suffix (parameter 3).
std::vector<RenderCase> const kCases = {
    {"ean13_default", stvx::patternkey::kEAN13, {}, {"1000000000009"}},
    {"ean13_check", stvx::patternkey::kEAN13, {{1, "5901234123457"}}, {"5901234123457"}},
    {"ean13_notext_ws", stvx::patternkey::kEAN13, {{1, "400638133393"}, {3, "false"}, {4, "true"}},
     {"4006381333931"}},
    {"ean13_addon2", stvx::patternkey::kEAN13, {{1, "590123412345 12"}}, {"5901234123457", "12"}, true},
    {"ean13_addon5", stvx::patternkey::kEAN13, {{1, "5901234123457 52495"}, {4, "true"}},
     {"5901234123457", "52495"}, true},
    {"ean13_tall", stvx::patternkey::kEAN13, {{9, "150"}, {7, "14"}}, {"1000000000009"}},
    {"ean8_default", stvx::patternkey::kEAN8, {}, {"01335583"}},
    {"ean8_short", stvx::patternkey::kEAN8, {{1, "9651234"}, {4, "true"}}, {"96512340"}},
    {"ean8_addon5", stvx::patternkey::kEAN8, {{1, "96512340 12345"}}, {"96512340", "12345"}, true},
    {"ean8_notext_ws", stvx::patternkey::kEAN8, {{3, "false"}, {4, "true"}}, {"01335583"}},
    {"ean2_default", stvx::patternkey::kEAN2, {}, {"10"}, true},
    {"ean2_other", stvx::patternkey::kEAN2, {{1, "53"}, {4, "true"}}, {"53"}, true},
    {"ean5_default", stvx::patternkey::kEAN5, {}, {"10000"}, true},
    {"ean5_other", stvx::patternkey::kEAN5, {{1, "52495"}, {3, "false"}}, {"52495"}, true},
    {"upce_default", stvx::patternkey::kUPCE, {}, {"0012345000065"}},
    {"upce_notext", stvx::patternkey::kUPCE, {{1, "01234565"}, {3, "false"}}, {"0012345000065"}},
    {"upce_addon2", stvx::patternkey::kUPCE, {{1, "0123456 12"}}, {"0012345000065", "12"}, true},
    {"upca_default", stvx::patternkey::kUPCA, {}, {"0100000000007"}},
    {"upca_check", stvx::patternkey::kUPCA, {{1, "036000291452"}}, {"0036000291452"}},
    {"upca_suffix5", stvx::patternkey::kUPCA,
     {{1, "03600029145"}, {3, "12345"}, {5, "true"}, {6, "true"}, {13, "Strippable"}},
     {"0036000291452", "12345"}, true},
    {"upca_suffix2", stvx::patternkey::kUPCA, {{1, "03600029145"}, {3, "07"}, {13, "Non-strippable"}},
     {"0036000291452", "07"}, true},
    {"upca_notext_suffix2", stvx::patternkey::kUPCA, {{3, "99"}, {4, "false"}}, {"0100000000007", "99"}, true},
};

class RetailRender : public ::testing::TestWithParam<RenderCase> {
 protected:
  harness::TempDir dir_;
  host::ScriptedAlerts alerts_;
};

TEST_P(RetailRender, DrawsInsideItsBoxAndReadsBack) {
  RenderCase const& c = GetParam();
  TslMgrPatternData data = StorePattern(c.pattern);
  ASSERT_EQ(*data.GetName(), PMString(c.pattern));
  ASSERT_TRUE(SetValues(data, c.values));
  UIDRef const frame = NewFrame();
  ASSERT_EQ(data.LinkData(frame, 0), kSuccess);
  std::string const eps = EmbeddedEPS(frame);
  ASSERT_FALSE(eps.empty());

  // Round glyphs overshoot their baseline by a fraction of a point (the lead
  // text "UPC" stands on the box's left edge).
  EXPECT_TRUE(DrawsInsideItsBox(eps, 0.25));

  harness::RenderDecodeResult const read =
      harness::RenderAndDecode(eps, dir_, harness::Reader::Zbar, {c.addOns, ""}, {}, c.name);
  ASSERT_TRUE(read.render.ok) << read.render.errorMessage;
  EXPECT_THAT(read.texts, ::testing::UnorderedElementsAreArray(c.decoded));
  for (auto const& alert : alerts_.Alerts()) ADD_FAILURE() << alert.message;
}

INSTANTIATE_TEST_SUITE_P(Retail, RetailRender, ::testing::ValuesIn(kCases),
                         [](auto const& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace linear_test
