// The text and postal patterns end to end: the store's pattern with its
// defaults or other valid data, linked into a frame (finished by its
// modifier and measured), the embedded EPS drawn inside its box, then read
// back by zbar and by ZXing, or, for the postal symbols that no reader here
// reads, counted bar by bar.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "tests/linearbarcodes/LinearEnvironment.h"
#include "host/ui/CAlert.h"
#include "linearbarcodes/StvxCatalogue.h"

namespace linear_test {
namespace {

struct DrawCase {
  char const* name;  // also the picture's file name
  char const* pattern;
  std::map<int, std::string> values;  // parameter number -> value; the defaults otherwise
  // What both readers read (check characters that the reader keeps
  // included). Empty for a postal symbol, whose bars are counted instead.
  char const* decoded = "";
  int bars = 0;
};

void PrintTo(DrawCase const& c, std::ostream* os) { *os << c.name; }

// The readers read Code 39 extended as plain Code 39: the full-ASCII pairs
// ("+A" for "a") and the mod-43 check character as drawn.
// Bars: Postnet and Planet 5 per digit with the check digit plus 2 frame
// bars; Royal Mail 4 per character with the check character plus start and
// stop; KIX 4 per character; OneCode 65; AusPost 37, 52 or 67 by format;
// Japan Post 67; FIM A, C and D 5, 6 and 7.
std::vector<DrawCase> const kCases = {
    {"code39_default", stvx::patternkey::kCode39, {}, "10000000001"},
    {"code39_symbols_nocheck_hidestars_notext", stvx::patternkey::kCode39,
     {{1, "CODE 39-$/+%."}, {3, "false"}, {4, "true"}, {13, "false"}}, "CODE 39-$/+%."},
    {"code39ext_default", stvx::patternkey::kCode39Ext, {}, "C+O+D+E 39 E+X+T+E+N+D+E+D/AX"},
    {"code39ext_ordinals_nocheck", stvx::patternkey::kCode39Ext, {{1, "a^066cd"}, {13, "false"}}, "+AB+C+D"},
    {"code39ext_one_character", stvx::patternkey::kCode39Ext, {{1, "a"}, {13, "false"}}, "+A"},
    {"code39ext_three_characters", stvx::patternkey::kCode39Ext, {{1, "aB1"}}, "+AB1K"},
    {"code93_default", stvx::patternkey::kCode93, {}, "1000000000"},
    {"code93_ordinals", stvx::patternkey::kCode93, {{1, "^065B^067 1"}}, "ABC 1"},
    {"code93_notext", stvx::patternkey::kCode93, {{1, "TEST-93"}, {3, "false"}}, "TEST-93"},
    {"code93ext_default", stvx::patternkey::kCode93Ext, {}, "1000000000"},
    {"code93ext_lower_ordinal", stvx::patternkey::kCode93Ext, {{1, "Code^03393"}}, "Code!93"},
    {"code128_default", stvx::patternkey::kCode128, {}, "ABCDE12345"},
    {"code128_setC_then_B", stvx::patternkey::kCode128, {{1, "^105123456^100AB"}}, "123456AB"},
    {"code128_setA_shift", stvx::patternkey::kCode128, {{1, "^103ABC^098d"}, {3, "false"}}, "ABCd"},
    {"code128_alttext", stvx::patternkey::kCode128, {{1, "^104Hello"}, {2, "HELLO THERE"}}, "Hello"},
    {"code128opt_default", stvx::patternkey::kCode128Optimized, {}, "ABCDE12345"},
    {"code128opt_ordinal_digits", stvx::patternkey::kCode128Optimized, {{1, "ab^067 12345678"}},
     "abC 12345678"},
    {"hibc39_default", stvx::patternkey::kHIBCCode39, {}, "+A123BJC5D6E71G"},
    {"hibc128_default", stvx::patternkey::kHIBCCode128, {}, "+ABCDE12345U"},
    {"kix_default", stvx::patternkey::kKix, {}, "", 40},
    {"kix_address", stvx::patternkey::kKix, {{1, "2500GG30250"}, {3, "false"}}, "", 44},
    {"fim_default", stvx::patternkey::kFIM, {}, "", 5},
    {"fim_C", stvx::patternkey::kFIM, {{1, "C"}}, "", 6},
    {"fim_D", stvx::patternkey::kFIM, {{1, "D"}}, "", 7},
    {"postnet_default", stvx::patternkey::kPostnet, {}, "", 52},
    {"postnet_zip5_nocheckintext", stvx::patternkey::kPostnet, {{1, "12345"}, {11, "false"}}, "", 32},
    {"postnet_11_tall", stvx::patternkey::kPostnet, {{1, "12345678901"}, {12, "200"}}, "", 62},
    {"royalmail_default", stvx::patternkey::kRoyalMail, {}, "", 46},
    {"royalmail_postcode", stvx::patternkey::kRoyalMail, {{1, "SN34RD1A"}}, "", 38},
    {"onecode_default", stvx::patternkey::kOneCode, {}, "", 65},
    {"onecode_20_digits", stvx::patternkey::kOneCode, {{1, "01234567094987654321"}}, "", 65},
    {"auspost_default", stvx::patternkey::kAusPost, {}, "", 52},
    {"auspost_fcc11", stvx::patternkey::kAusPost, {{1, "1139987520"}}, "", 37},
    {"auspost_fcc62", stvx::patternkey::kAusPost, {{1, "6239987520abcd #1234"}}, "", 67},
    {"auspost_numeric", stvx::patternkey::kAusPost, {{1, "59399875201234567"}, {4, "numeric"}}, "", 52},
    {"japanpost_default", stvx::patternkey::kJapanPost, {}, "", 67},
    {"japanpost_notext", stvx::patternkey::kJapanPost, {{1, "6540123789-A-K-Z"}, {3, "false"}}, "", 67},
    {"planet_default", stvx::patternkey::kPlanet, {}, "", 62},
    {"planet_13", stvx::patternkey::kPlanet, {{1, "1234567890123"}, {4, "false"}}, "", 72},
};

class DynamicRender : public ::testing::TestWithParam<DrawCase> {
 protected:
  harness::TempDir dir_;
  host::ScriptedAlerts alerts_;
};

TEST_P(DynamicRender, DrawsInsideItsBoxAndReadsBack) {
  DrawCase const& c = GetParam();
  TslMgrPatternData data = StorePattern(c.pattern);
  ASSERT_EQ(*data.GetName(), PMString(c.pattern));
  std::string eps;
  ASSERT_TRUE(LinksIntoANewFrame(data, c.values, &eps));
  EXPECT_TRUE(DrawsInsideItsBox(eps, 0.25));
  for (auto const& alert : alerts_.Alerts()) ADD_FAILURE() << alert.message;

  if (c.bars) {
    EXPECT_EQ(StrokedBars(eps), c.bars);
    return;
  }
  for (harness::Reader reader : {harness::Reader::Zbar, harness::Reader::ZXing}) {
    harness::RenderDecodeResult const read =
        harness::RenderAndDecode(eps, dir_, reader, {}, {}, std::string(c.name) + (reader == harness::Reader::Zbar ? "_zbar" : "_zxing"));
    ASSERT_TRUE(read.render.ok) << read.render.errorMessage;
    EXPECT_THAT(read.texts, ::testing::ElementsAre(c.decoded)) << (reader == harness::Reader::Zbar ? "zbar" : "ZXing");
  }
}

INSTANTIATE_TEST_SUITE_P(TextAndPostal, DynamicRender, ::testing::ValuesIn(kCases),
                         [](auto const& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace linear_test
