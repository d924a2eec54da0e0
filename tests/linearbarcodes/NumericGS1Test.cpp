// The numeric, check-digit, GS1 and pharmaceutical patterns end to end, and
// the whole linear catalogue's defaults: each drawn inside its box; read back
// by the readers that read the symbology, or its bars counted; the values
// refused when entered, and those refused when placed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "LinearEnvironment.h"
#include "StvxCatalogue.h"
#include "host/ui/CAlert.h"

namespace linear_test {
namespace {

// Every pattern of the catalogue with its defaults.
std::vector<stvx::CatalogueEntry> CatalogueOrder() {
  std::vector<stvx::CatalogueEntry> entries(stvx::kModifierMapOrder.begin(), stvx::kModifierMapOrder.end());
  std::sort(entries.begin(), entries.end(), [](auto const& a, auto const& b) { return a.number < b.number; });
  return entries;
}

void PrintTo(stvx::CatalogueEntry const& e, std::ostream* os) { *os << e.key; }

class CatalogueDefaults : public ::testing::TestWithParam<stvx::CatalogueEntry> {
 protected:
  host::ScriptedAlerts alerts_;
};

TEST_P(CatalogueDefaults, DrawInsideTheirBox) {
  TslMgrPatternData data = StorePattern(GetParam().key);
  ASSERT_EQ(*data.GetName(), PMString(GetParam().key));
  std::string eps;
  ASSERT_TRUE(LinksIntoANewFrame(data, {}, &eps));
  EXPECT_TRUE(DrawsInsideItsBox(eps, 0.25));
  for (auto const& alert : alerts_.Alerts()) ADD_FAILURE() << alert.message;
}

INSTANTIATE_TEST_SUITE_P(Linear, CatalogueDefaults, ::testing::ValuesIn(CatalogueOrder()), [](auto const& info) {
  std::string name = info.param.key;
  name.erase(std::remove_if(name.begin(), name.end(), [](char c) { return !std::isalnum((unsigned char)c); }),
             name.end());
  return std::to_string(info.param.number) + "_" + name;
});

enum Readers : unsigned { kZbar = 1, kZXing = 2, kBoth = 3 };

struct DrawCase {
  char const* name;
  char const* pattern;
  std::map<int, std::string> values;  // parameter number -> value
  unsigned readers = 0;               // who reads it; none: its bars are counted
  char const* decoded = "";           // what they read, check digits they keep included
  int bars = 0;
};

void PrintTo(DrawCase const& c, std::ostream* os) { *os << c.name; }

constexpr char kPlessey[] = "0xA9B001kPlesseyPatternName";
constexpr char kMSI[] = "0xA9B001kMSIPatternName";
constexpr char kCode2Of5[] = "0xA9B001kCode2Of5PatternName";
constexpr char kCodabar[] = "0xA9B001kRationalizedCodabarPatternName";
constexpr char kCode11[] = "0xA9B001kCode11PatternName";
constexpr char kI25[] = "0xA9B001kInterleaved2of5PatternName";
constexpr char kITF14[] = "0xA9B001kITF14PatternName";
constexpr char kTelepen[] = "0xA9B001ktelepenPatternName";
constexpr char kPosiCode[] = "0xA9B001kposicodePatternName";
constexpr char kChannel[] = "0xA9B001kchannelcodePatternName";
constexpr char kLimited[] = "0xA9B001kRSSLimitedPatternName";
constexpr char kOmni[] = "0xA9B001kRSS14PatternName";
constexpr char kTruncated[] = "0xA9B001kdatabartruncatedPatternName";
constexpr char kCode32[] = "0xA9B001kCode32PatternName";
constexpr char kPZN[] = "0xA9B00kPZNPatternName";
constexpr char kIdentcode[] = "0xA9B00kIdentCodePatternName";
constexpr char kLeitcode[] = "0xA9B00kLeitcodePatternName";
constexpr char kGS1128[] = "0xA9B00kCodeGS1_128PatternName";
constexpr char kGS114[] = "0xA9B00kCodeGS1_14PatternName";
constexpr char kSSCC18[] = "0xA9B00kSSCC18PatternName";
constexpr char kPharmacode[] = "0xA9B001kPharmaCodePatternName";
constexpr char kPharmacode2[] = "0xA9B00kPharmacode2PatternName";

std::vector<DrawCase> const kCases = {
#include "NumericGS1Cases.inc"
};

class NumericGS1Render : public ::testing::TestWithParam<DrawCase> {
 protected:
  harness::TempDir dir_;
  host::ScriptedAlerts alerts_;
};

TEST_P(NumericGS1Render, DrawsInsideItsBoxAndReadsBack) {
  DrawCase const& c = GetParam();
  TslMgrPatternData data = StorePattern(c.pattern);
  std::string eps;
  ASSERT_TRUE(LinksIntoANewFrame(data, c.values, &eps));
  EXPECT_TRUE(DrawsInsideItsBox(eps, 0.25));
  for (auto const& alert : alerts_.Alerts()) ADD_FAILURE() << alert.message;
  if (!c.readers) {
    EXPECT_EQ(StrokedBars(eps), c.bars);
    return;
  }
  for (harness::Reader reader : {harness::Reader::Zbar, harness::Reader::ZXing}) {
    bool const zbar = reader == harness::Reader::Zbar;
    if (!(c.readers & (zbar ? kZbar : kZXing))) continue;
    harness::RenderDecodeResult const read =
        harness::RenderAndDecode(eps, dir_, reader, {}, {}, std::string(c.name) + (zbar ? "_zbar" : "_zxing"));
    ASSERT_TRUE(read.render.ok) << read.render.errorMessage;
    EXPECT_THAT(read.texts, ::testing::ElementsAre(c.decoded)) << (zbar ? "zbar" : "ZXing");
  }
}

INSTANTIATE_TEST_SUITE_P(NumericAndGS1, NumericGS1Render, ::testing::ValuesIn(kCases),
                         [](auto const& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace linear_test
