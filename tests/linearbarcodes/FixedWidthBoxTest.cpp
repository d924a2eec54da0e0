// The EPS box and origin that the fixed-width modifier gives each symbol.
// Measured symbols get a fixed measurement (drawn from 4 points left of the
// origin to 96 right of it), so the table shows the rules, not the encoder.
#include <gtest/gtest.h>

#include <map>

#include "barcodebase/BarFixedWidthModifier.h"
#include "contracts/ITslMgrData.h"
#include "tests/linearbarcodes/LinearEnvironment.h"
#include "host/ui/CAlert.h"
#include "linearbarcodes/StvxCatalogue.h"

namespace linear_test {
namespace {

class FixedMeasurementModifier : public BarFixedWidthModifier {
 protected:
  ErrorCode MeasurePatternBounds(TslMgrPatternData&, PMRect* bounds) override {
    *bounds = PMRect(-4, -50, 96, 0);
    return kSuccess;
  }
};

// A symbology's pattern made here rather than by its builder: only the
// placeholders and parameters its rule reads, so the rule is seen on its own.
TslMgrPatternData Synthetic(char const* key, char const* data, char const* height, char const* includeText) {
  TslMgrPatternData p(
      "kBarcodeColorPlaceholder barcodeDocumentNeededResources1Placeholder translateXplaceholder "
      "translateYplaceholder moveto (fim~!~1) (~!~1) <<  textincludeoption alttextoption strechfactorplaceholder "
      "/textfont (barcodeFontPlaceholder) barcodeFontYPosPlaceholder /inkspread inkSpreadValuePlaceholder >> ~!~10");
  auto add = [&p](char const* name, ITslMgrData::ParamType type, char const* value) {
    TslMgrParamInfo param;
    PMString text(value, PMString::kNotTranslatable);
    param.Set(PMString(name), type, int(p.m_Params.size() + 1), &text, nullptr, nullptr, nullptr, nullptr, -40,
              nullptr, nullptr);
    p.AddParam(param);
  };
  add("0xA9B00kTestData", ITslMgrData::kTextParam, data);
  add(stvx::paramkey::kAltTextOption, ITslMgrData::kTextParam, "");
  if (includeText) add(stvx::paramkey::kIncludeTextOption, ITslMgrData::kBooleanParam, includeText);
  add(stvx::paramkey::kBarcodeHeight, ITslMgrData::kPercentParam, height);
  add(stvx::paramkey::kBarcodeColor, ITslMgrData::kColorParam, "0 0 0 1 setcmykcolor");
  p.SetName(PMString(key));
  return p;
}

struct BoxCase {
  char const* name;
  TslMgrPatternData (*pattern)();
  std::map<int, char const*> values;
  double width, height;
  char const* origin;               // the translation as written: "x y moveto"
  std::vector<char const*> written;  // further texts the rule writes
};

void PrintTo(BoxCase const& c, std::ostream* os) { *os << c.name; }

TslMgrPatternData EAN13() { return StorePattern(stvx::patternkey::kEAN13); }
TslMgrPatternData EAN8() { return StorePattern(stvx::patternkey::kEAN8); }
TslMgrPatternData EAN2() { return StorePattern(stvx::patternkey::kEAN2); }
TslMgrPatternData UPCE() { return StorePattern(stvx::patternkey::kUPCE); }
TslMgrPatternData UPCA() { return StorePattern(stvx::patternkey::kUPCA); }
TslMgrPatternData FIM() { return Synthetic(stvx::patternkey::kFIM, "C", "200", nullptr); }
TslMgrPatternData Truncated() { return Synthetic(stvx::patternkey::kDataBarTruncated, "(01)24012345678905", "100", "true"); }
TslMgrPatternData TruncatedTall() { return Synthetic(stvx::patternkey::kDataBarTruncated, "(01)24012345678905", "200", "false"); }
TslMgrPatternData Omni() { return Synthetic(stvx::patternkey::kRSS14, "(01)24012345678905", "200", "false"); }
TslMgrPatternData Limited() { return Synthetic(stvx::patternkey::kRSSLimited, "(01)15012345678907", "100", "false"); }
TslMgrPatternData JapanPost() { return Synthetic(stvx::patternkey::kJapanPost, "6540123789-A-K-Z", "100", "false"); }

std::vector<BoxCase> const kBoxes = {
    {"ean13_text_ws_addon5", EAN13, {{1, "590123412345 12345"}, {4, "true"}}, 181, 84, "10 12 moveto", {"/height 1 "}},
    {"ean13_notext_tall", EAN13, {{3, "false"}, {9, "150"}}, 100, 108, "0 0 moveto", {"/height 1.5 "}},
    // Room below the bars for the guard marks when no text is there.
    {"ean13_notext_ws", EAN13, {{3, "false"}, {4, "true"}}, 106, 77, "0 5 moveto", {"/guardwhitespace true"}},
    {"ean8_text", EAN8, {}, 72, 84, "0 12 moveto", {"/textyoffset -3"}},
    // EAN-8's left guard mark stands in front of the bars.
    {"ean8_text_ws", EAN8, {{4, "true"}}, 89, 84, "11 12 moveto", {}},
    {"upce_notext", UPCE, {{3, "false"}}, 56, 72, "0 0 moveto", {}},
    {"upce_text", UPCE, {}, 76, 84, "10 12 moveto", {}},
    {"upca_everything",
     UPCA,
     {{3, "12345"}, {5, "true"}, {6, "true"}, {9, "12"}, {13, "Strippable"}},
     223,
     86,
     "15 12 moveto",
     {"/stripxpos 100", "125 12 moveto(", "/includestrip true", "/height 0.85 ", "\ngsave ( leadupcfont="}},
    // Without text the strip line stays a comment and the add-on moves with the symbol.
    {"upca_notext_strip_addon2",
     UPCA,
     {{3, "12"}, {4, "false"}, {13, "Strippable"}},
     137,
     72,
     "0 0 moveto",
     {"\n%gsave /opts", "110 0 moveto(", "\n%gsave ( leadupcfont"}},
    {"fim_tall", FIM, {}, 38.3, 45, "0 0 moveto", {"/height 2 ", "(fimC) (C)"}},
    // Measured boxes: width right - left + 2, origin 1 - left.
    {"ean2_text_below", EAN2, {}, 102, 84, "5 12 moveto", {"/textyalign (below)"}},
    {"databar_truncated", Truncated, {}, 102, 13, "5 0 moveto", {"/height 1 "}},
    // The truncated bars are 13 points high whatever height is asked for.
    {"databar_truncated_tall", TruncatedTall, {}, 102, 13, "5 0 moveto", {"/height 2 "}},
    {"databar_omni_tall", Omni, {}, 102, 146, "5 0 moveto", {"/height 2 "}},
    {"databar_limited", Limited, {}, 102, 73, "5 0 moveto", {}},
    {"japanpost", JapanPost, {}, 102, 18, "5 0 moveto", {"/height 0.25 "}},
};

class FixedWidthBox : public ::testing::TestWithParam<BoxCase> {
 protected:
  host::ScriptedAlerts alerts_;
};

TEST_P(FixedWidthBox, FollowsTheSymbologysRule) {
  BoxCase const& c = GetParam();
  TslMgrPatternData data = c.pattern();
  ASSERT_FALSE(data.m_Params.empty());
  for (auto const& [n, value] : c.values) ASSERT_EQ(data.SetParam(n, PMString(value), nullptr), kSuccess) << n;
  FixedMeasurementModifier modifier;
  ASSERT_EQ(modifier.ModifyPattern(data, TestFrame()), kSuccess);
  EXPECT_NEAR(data.GetWidth()->GetValue(), c.width, 1e-9);
  EXPECT_NEAR(data.GetHeight()->GetValue(), c.height, 1e-9);
  EXPECT_NE(data.m_WorkingText.find(c.origin), std::string::npos) << c.origin;
  for (char const* text : c.written) EXPECT_NE(data.m_WorkingText.find(text), std::string::npos) << text;
  EXPECT_EQ(modifier.PostModify(data), kSuccess);
}

INSTANTIATE_TEST_SUITE_P(Rules, FixedWidthBox, ::testing::ValuesIn(kBoxes),
                         [](auto const& info) { return std::string(info.param.name); });

TEST(FixedWidthModifier, AnUnknownPatternIsRefusedAndNothingWritten) {
  TslMgrPatternData data = Synthetic("0xA9B001kNoSuchPatternName", "1", "100", "true");
  data.SetName(PMString("0xA9B001kNoSuchPatternName"));
  std::string const before = data.m_WorkingText;
  FixedMeasurementModifier modifier;
  EXPECT_EQ(modifier.ModifyPattern(data, TestFrame()), kFailure);
  // Only the include-text option, read before the dispatch.
  EXPECT_EQ(data.m_WorkingText.find("translateXplaceholder"), before.find("translateXplaceholder"));
  EXPECT_EQ(*data.GetWidth(), PMReal(0));
}

}  // namespace
}  // namespace linear_test
