// The parameters that place a barcode's text, and the options they turn into.
#include <gtest/gtest.h>

#include "contracts/ITslMgrData.h"
#include "patterndata/TslMgrFontUtils.h"

namespace {

std::vector<std::string> Texts(std::vector<PMString> const& values) {
  std::vector<std::string> out;
  for (auto const& v : values) out.push_back(v.GetUTF8String());
  return out;
}

TEST(FontUtils, ParameterBuilders) {
  TslMgrFontUtils const utils;
  TslMgrPatternData p("% t\n");
  PMString const empty("", PMString::kNotTranslatable);
  PMString const odd("sideways", PMString::kNotTranslatable);
  utils.AddFontXJustificationParam(p, -40, 1, nullptr);
  utils.AddFontXJustificationParam(p, -40, 2, &empty);
  utils.AddFontYJustificationParam(p, 28, 3, nullptr);
  utils.AddFontYJustificationParam(p, -40, 4, &odd);
  utils.AddFontXPositionParam(p, -36, 5);
  utils.AddFontYPositionParam(p, PMString("0xA9B00kBarcodeTopFontposition"), 6, -36, -500.0, 500.0, 0);
  utils.AddFontYPositionParam(p, PMString("0xA9B00kBarcodeFontYPosition"), 7, 28, -10.0, 20.0, 2);

  struct Case {
    const char* name;
    ITslMgrData::ParamType type;
    const char* value;
    int32 flags;
    std::vector<std::string> choices;
    double min, max;
  };
  std::vector<std::string> const horizontal{"justify", "left", "right", "center"};
  std::vector<std::string> const vertical{"above", "below", "center"};
  const Case cases[] = {
      {"0xA9B00kBarcodeFontXJustification", ITslMgrData::kChoiceParam, "center", -1, horizontal, 0, 1000000},
      {"0xA9B00kBarcodeFontXJustification", ITslMgrData::kChoiceParam, "", -1, horizontal, 0, 1000000},
      {"0xA9B00kBarcodeFontYJustification", ITslMgrData::kChoiceParam, "below", 28, vertical, 0, 1000000},
      {"0xA9B00kBarcodeFontYJustification", ITslMgrData::kChoiceParam, "sideways", -1, vertical, 0, 1000000},
      {"0xA9B00kBarcodeFontXPosition", ITslMgrData::kMeasurementParam, "0", -1, {}, -500, 500},
      {"0xA9B00kBarcodeTopFontposition", ITslMgrData::kMeasurementParam, "0", -1, {}, -500, 500},
      {"0xA9B00kBarcodeFontYPosition", ITslMgrData::kMeasurementParam, "2", 28, {}, -10, 20},
  };
  ASSERT_EQ(p.m_Params.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    TslMgrParamInfo const& got = p.m_Params[i];
    Case const& c = cases[i];
    SCOPED_TRACE("parameter " + std::to_string(i + 1));
    EXPECT_EQ(got.GetParamName()->GetUTF8String(), c.name);
    EXPECT_EQ(got.GetParamNumber(), int32(i + 1));
    EXPECT_EQ(got.GetParamType(), c.type);
    EXPECT_EQ(got.GetCurrentValue()->GetUTF8String(), c.value);
    EXPECT_EQ(got.GetWidgetFlags(), c.flags);
    EXPECT_EQ(Texts(*got.GetPossibleValues()), c.choices);
    EXPECT_DOUBLE_EQ(got.m_Min.GetValue(), c.min);
    EXPECT_DOUBLE_EQ(got.m_Max.GetValue(), c.max);
    EXPECT_EQ(got.m_MaxChars, -1);
    EXPECT_EQ(got.GetColorUID(), kInvalidUID);
  }
}

TEST(FontUtils, OptionWriters) {
  TslMgrFontUtils const utils;
  const std::string text =
      "<barcodeFontYPosPlaceholder|barcodeFontXPosPlaceholder|barcodeFontYJustifyPlaceholder|"
      "barcodeFontXJustifyPlaceholder|barcodeFontXPosPlaceholder>";
  using Writer = ErrorCode (*)(TslMgrFontUtils const&, TslMgrPatternData&);
  struct Case {
    const char* what;
    Writer write;
    const char* result;
  };
  const Case cases[] = {
      {"x offset 5e-9 is none", [](auto& u, auto& p) { return u.SetFontXPosition(p, 0.000000005); },
       "<barcodeFontYPosPlaceholder||barcodeFontYJustifyPlaceholder|barcodeFontXJustifyPlaceholder|>"},
      {"x offset -5e-9 is none", [](auto& u, auto& p) { return u.SetFontXPosition(p, -0.000000005); },
       "<barcodeFontYPosPlaceholder||barcodeFontYJustifyPlaceholder|barcodeFontXJustifyPlaceholder|>"},
      {"x offset 0.5, at both places", [](auto& u, auto& p) { return u.SetFontXPosition(p, 0.5); },
       "<barcodeFontYPosPlaceholder|/textxoffset 0.5|barcodeFontYJustifyPlaceholder|"
       "barcodeFontXJustifyPlaceholder|/textxoffset 0.5>"},
      {"y offset 0 is written", [](auto& u, auto& p) { return u.SetFontYPosition(p, 0.0); },
       "</textyoffset 0|barcodeFontXPosPlaceholder|barcodeFontYJustifyPlaceholder|"
       "barcodeFontXJustifyPlaceholder|barcodeFontXPosPlaceholder>"},
      {"y offset -1.4175", [](auto& u, auto& p) { return u.SetFontYPosition(p, -1.4175); },
       "</textyoffset -1.4175|barcodeFontXPosPlaceholder|barcodeFontYJustifyPlaceholder|"
       "barcodeFontXJustifyPlaceholder|barcodeFontXPosPlaceholder>"},
      {"vertical above",
       [](auto& u, auto& p) { return u.SetFontJustification(p, PMString("above", PMString::kNotTranslatable), 1); },
       "<barcodeFontYPosPlaceholder|barcodeFontXPosPlaceholder|/textyalign (above)|"
       "barcodeFontXJustifyPlaceholder|barcodeFontXPosPlaceholder>"},
      {"horizontal left",
       [](auto& u, auto& p) { return u.SetFontJustification(p, PMString("left", PMString::kNotTranslatable), 0); },
       "<barcodeFontYPosPlaceholder|barcodeFontXPosPlaceholder|barcodeFontYJustifyPlaceholder|"
       "/textxalign (left)|barcodeFontXPosPlaceholder>"},
      {"empty vertical removes the option",
       [](auto& u, auto& p) { return u.SetFontJustification(p, PMString("", PMString::kNotTranslatable), 1); },
       "<barcodeFontYPosPlaceholder|barcodeFontXPosPlaceholder||"
       "barcodeFontXJustifyPlaceholder|barcodeFontXPosPlaceholder>"},
      {"a stored value stays inside the string",
       [](auto& u, auto& p) {
         return u.SetFontJustification(p, PMString("x) quit (", PMString::kNotTranslatable), 0);
       },
       "<barcodeFontYPosPlaceholder|barcodeFontXPosPlaceholder|barcodeFontYJustifyPlaceholder|"
       "/textxalign (x\\) quit \\()|barcodeFontXPosPlaceholder>"},
  };
  for (auto const& c : cases) {
    TslMgrPatternData p(text);
    EXPECT_EQ(c.write(utils, p), kSuccess) << c.what;
    EXPECT_EQ(p.m_WorkingText, c.result) << c.what;
  }

  TslMgrPatternData without("% no placeholders\n");
  EXPECT_EQ(utils.SetFontYPosition(without, 2.0), kFailure);
  EXPECT_EQ(utils.SetFontXPosition(without, 0.0), kFailure);
  EXPECT_EQ(utils.SetFontJustification(without, PMString("left"), 0), kFailure);
  EXPECT_EQ(without.m_WorkingText, "% no placeholders\n");
}

}  // namespace
