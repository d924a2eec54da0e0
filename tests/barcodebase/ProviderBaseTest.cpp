// The provider base: its fixed texts, font lists, parameter helpers and rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "tests/barcodebase/BarcodeBaseEnvironment.h"
#include "contracts/ITslMgrData.h"
#include "host/fonts/FontCatalog.h"
#include "host/ui/CAlert.h"
#include "barcodebase/LinearKeys.h"

namespace barcodebase_test {
namespace {

// Each test starts from the same catalogue and the same default text font. A test that needs other
// fonts changes both before it declares its ProviderRef, because the provider's font fields are
// then read with no refresh step in between.
class ProviderBaseTest : public ::testing::Test {
 protected:
  // The default font is a result code, a family and a style. The tests replace one or more of the
  // three to reach the provider's different choices of default.
  void SetUp() override {
    host::FontCatalog::Instance().Reset();
    DefaultTextFont() = {kSuccess, PMString("Times"), PMString("Roman")};
  }
  // The catalogue and the default font are process-wide, so both are put back here too. Otherwise
  // a family added by one test would still be there for fixtures that do no reset of their own.
  void TearDown() override {
    host::FontCatalog::Instance().Reset();
    DefaultTextFont() = {};
  }
  // As a fixture member it is in place before the test body builds a provider, so alerts raised
  // during construction are counted as well.
  host::ScriptedAlerts alerts_;
};

// Keeps order and duplicates, so the results can be compared with literal lists and checked for
// sorting.
std::vector<std::string> Texts(std::vector<PMString> const& list) {
  std::vector<std::string> out;
  for (auto const& s : list) out.push_back(s.GetUTF8String());
  return out;
}

TEST_F(ProviderBaseTest, TemplateTextsCloseAndParseAsTemplatesNeed) {
  ProviderRef provider;
  // The text is joined straight onto its neighbours, so the spaces at both ends matter. After
  // "/ean13" the leading space keeps the encoder's name and the resource category apart as the two
  // operands of findresource, and exec then runs what was found.
  EXPECT_EQ(provider->m_ResourceCall, " /com.orvanetessaly.stavix findresource exec ");
  // An options string is turned into a dictionary, one token at a time. From (height=1
  // includetext), "height" gets the string (1), and "includetext", having no "=", gets true. The
  // last forall defines every entry in the current dictionary; options that are not a string skip
  // the parsing and go straight to that step.
  EXPECT_EQ(provider->m_OptionsParser,
            " options type /stringtype eq { 1 dict begin options { token false eq {exit} if dup length string cvs "
            "(=) search true eq {cvlit exch pop exch def} {cvlit true def} ifelse } loop currentdict end /options "
            "exch def } if options {def} forall");
  // rfind with position 0 can match only at the start, so this is a prefix test. The size marks
  // and the colour placeholder are still unfilled at this stage.
  EXPECT_EQ(provider->m_Header.rfind("%!PS-Adobe 2.0 EPSF-1.2 \n%%BoundingBox: 0 0 ~!~w ~!~h\nkBarcodeColorPlaceholder\n", 0), 0u);
  EXPECT_FALSE(provider->m_EAN13.empty());
  EXPECT_FALSE(provider->m_LegacyCode128.empty());

  std::ostringstream templateText;
  // Position comes before justification and Y before X. The text has no space at either end, so
  // whoever appends to it must supply the separator.
  provider->addFontPositionAndInkspreadParamsToTemplate(templateText);
  EXPECT_EQ(templateText.str(),
            "barcodeFontYPosPlaceholder barcodeFontXPosPlaceholder barcodeFontYJustifyPlaceholder "
            "barcodeFontXJustifyPlaceholder /inkspread inkSpreadValuePlaceholder");
}

TEST_F(ProviderBaseTest, ListsFamiliesWithAUsableFaceSortedExceptCourier) {
  host::FontCatalog& fonts = host::FontCatalog::Instance();
  // The two added families with faces differ in the last number of a face. With 16 on both faces
  // the family is expected to be left out, while a single face with 1 is enough to list AB Mixed.
  // A family with no faces is left out too.
  fonts.AddFamily({"AA Unusable", {{"Regular", "AAUnusable", 16}, {"Bold", "AAUnusable-Bold", 16}}});
  fonts.AddFamily({"AB Mixed", {{"Regular", "ABMixed", 16}, {"Bold", "ABMixed-Bold", 1}}});
  fonts.AddFamily({"AC Empty", {}});
  ProviderRef provider;
  std::vector<std::string> names = Texts(provider->m_FontList);
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  // adjacent_find sees only neighbouring equals, so it proves the list free of duplicates only
  // together with the sort check before it.
  EXPECT_TRUE(std::adjacent_find(names.begin(), names.end()) == names.end());
  auto has = [&](char const* n) { return std::find(names.begin(), names.end(), n) != names.end(); };
  EXPECT_TRUE(has("AB Mixed"));
  EXPECT_TRUE(has("Helvetica"));
  EXPECT_TRUE(has("Times"));
  EXPECT_FALSE(has("AA Unusable"));
  EXPECT_FALSE(has("AC Empty"));
  // Courier is in the catalogue, since the next test reads its styles, so its absence here comes
  // from the provider's own filter.
  EXPECT_FALSE(has("Courier"));
  // The host's default text font stays, with its family's styles.
  EXPECT_EQ(provider->m_DefaultFont, PMString("Times"));
  EXPECT_EQ(provider->m_DefaultFontStyle, PMString("Roman"));
  // Styles are not sorted as families are: Roman stands before Italic and Bold.
  EXPECT_EQ(Texts(provider->m_FontStyleList), (std::vector<std::string>{"Roman", "Italic", "Bold", "Bold Italic"}));
}

TEST_F(ProviderBaseTest, DefaultFontOutsideTheListIsKept) {
  // Courier is filtered out of the family list, yet it stays the default when the host names it.
  // The style list is still read from the family, so it begins with Regular although the default
  // style is Bold.
  DefaultTextFont() = {kSuccess, PMString("Courier"), PMString("Bold")};
  ProviderRef provider;
  EXPECT_EQ(provider->m_DefaultFont, PMString("Courier"));
  EXPECT_EQ(provider->m_DefaultFontStyle, PMString("Bold"));
  EXPECT_EQ(Texts(provider->m_FontStyleList).front(), "Regular");
}

TEST_F(ProviderBaseTest, WithoutADefaultStyleTheFirstAvailableFamilyIsTheDefault) {
  // Times is a listed family, but with an empty style the host's choice is dropped as a whole. AA
  // Serif sorts first and takes its place, together with its own style Book.
  DefaultTextFont() = {kSuccess, PMString("Times"), PMString()};
  host::FontCatalog::Instance().AddFamily({"AA Serif", {{"Book", "AASerif-Book", 1}}});
  ProviderRef provider;
  ASSERT_FALSE(provider->m_FontList.empty());
  EXPECT_EQ(provider->m_DefaultFont, PMString("AA Serif"));
  EXPECT_EQ(provider->m_DefaultFontStyle, PMString("Book"));
}

TEST_F(ProviderBaseTest, UnknownDefaultFamilyGivesItsStyleAlone) {
  // The catalogue has no styles for this family, so the list is built from the default style alone
  // and the current style can still be chosen.
  DefaultTextFont() = {kSuccess, PMString("No Such Family"), PMString("Medium")};
  ProviderRef provider;
  EXPECT_EQ(Texts(provider->m_FontStyleList), (std::vector<std::string>{"Medium"}));
}

// counter 4: parameters 5 to 11, each element n - 1, font size the third.
void ExpectTextParameters(TslMgrPatternData const& data) {
  // Indexed by n - 5, so parameter 7 is checked against names[2], the font size.
  char const* const names[] = {stvx::paramkey::kBarcodeFont,          stvx::paramkey::kBarcodeFontStyle,
                               stvx::paramkey::kBarcodeFontSize,      stvx::paramkey::kBarcodeFontYPosition,
                               stvx::paramkey::kBarcodeFontXPosition, stvx::paramkey::kBarcodeFontYJustification,
                               stvx::paramkey::kBarcodeFontXJustification};
  // Four parameters from the caller plus the seven text parameters make 11. ASSERT macros return
  // from the enclosing function, which is why this helper is void.
  ASSERT_EQ(data.m_Params.size(), 11u);
  for (int n = 5; n <= 11; ++n) {
    TslMgrParamInfo const* param = data.FindParam(n);
    ASSERT_NE(param, nullptr) << n;
    EXPECT_EQ(param->GetParamNumber(), n);
    EXPECT_EQ(*param->GetParamName(), PMString(names[n - 5])) << n;
  }
  // Size and Y position do not depend on the fonts found: the tests with and without a font list
  // both expect 10 and 2.
  EXPECT_EQ(*data.FindParam(7)->GetCurrentValue(), PMString("10"));
  EXPECT_EQ(*data.FindParam(8)->GetCurrentValue(), PMString("2"));
}

// Takes numbers 1 to 4, so a text block has something to follow. The four share one key and differ
// only by number.
TslMgrPatternData WithFourParameters(TestProvider const& provider) {
  TslMgrPatternData data("x");
  for (int n = 1; n <= 4; ++n) provider.addBoolParam(data, PMString("0xA9B00kTestOption"), n, -40, 1);
  return data;
}

TEST_F(ProviderBaseTest, TextParametersFollowTheCounter) {
  ProviderRef provider;
  TslMgrPatternData data = WithFourParameters(*provider);
  // The counter holds the last number used, not the next free one. It goes in as 4, the block
  // takes 5 to 11, and it comes back as 11, ready for the next block.
  int counter = 4;
  provider->addFontParamsToPattern(data, counter);
  EXPECT_EQ(counter, 11);
  ExpectTextParameters(data);
  TslMgrParamInfo const* font = data.FindParam(5);
  EXPECT_EQ(*font->GetCurrentValue(), PMString("Times"));
  EXPECT_EQ(*font->GetPossibleValues(), provider->m_FontList);
  // The association is stored on the font under the number of its style parameter, here 5 + 1 = 6.
  // The count is asserted first because at() throws on a missing key.
  ASSERT_EQ(font->m_Associations.count(6), 1u);
  EXPECT_EQ(font->m_Associations.at(6), TslMgrParamInfo::kFontStyleAssociation);
  EXPECT_EQ(*data.FindParam(6)->GetCurrentValue(), PMString("Roman"));
}

TEST_F(ProviderBaseTest, WithoutFontsTheFontParameterStillHoldsItsNumber) {
  // The catalogue still holds its families; the failure code alone leaves the provider's list
  // empty.
  DefaultTextFont() = {kFailure, PMString(), PMString()};
  ProviderRef provider;
  EXPECT_TRUE(provider->m_FontList.empty());
  TslMgrPatternData data = WithFourParameters(*provider);
  int counter = 4;
  provider->addFontParamsToPattern(data, counter);
  EXPECT_EQ(counter, 11);
  ExpectTextParameters(data);
  // The font parameter is added even with nothing to offer. Leaving it out would move the style to
  // 5 and shift each later text parameter.
  EXPECT_TRUE(data.FindParam(5)->GetCurrentValue()->IsEmpty());
  EXPECT_TRUE(data.FindParam(5)->GetPossibleValues()->empty());
}

TEST_F(ProviderBaseTest, TypedParameterHelpers) {
  ProviderRef provider;
  TslMgrPatternData data("x");
  // Limits and start value are passed by address so that each can be absent. Parameter 4 passes
  // nulls and is expected to have an empty value and the range 0 to 1000000; parameter 5 gets -3,
  // 12 and 7.
  int const low = -3, high = 12, initial = 7;
  provider->addBoolParam(data, PMString("b1"), 1, -40, 1);
  // Of the states 1, 2 and 0 used here, only 1 gives "true"; 2 and 0 both give "false".
  provider->addBoolParam(data, PMString("b2"), 2, -40, 2);
  provider->addBoolParam(data, PMString("b3"), 3, -40, 0);
  provider->addIntegerParam(data, PMString("i1"), 4, -36, nullptr, nullptr, nullptr);
  provider->addIntegerParam(data, PMString("i2"), 5, -36, &low, &high, &initial);
  provider->addPercentageParam(data, PMString("p"), 6, -36, PMReal(1.5));
  provider->addMeasurementParam(data, PMString("m"), 7, -36, PMReal(0.5), PMReal(80), PMReal(1.4175));
  // Ink spread and colour are called without a value: the helpers bring their own, as the last two
  // rows of the table show.
  provider->addInkSpreadParam(data, PMString("ink"), 8, -36);
  provider->addColorParam(data, 9);

  // Values are compared as text, so their formatting counts as well: 1.5 must not become 1.50. The
  // range 0 to 1000000 is expected wherever the call gave no limits.
  struct Expected {
    int number;
    ITslMgrData::ParamType type;
    char const* value;
    double minimum, maximum;
  } const expected[] = {
      {1, ITslMgrData::kBooleanParam, "true", 0, 1000000},
      {2, ITslMgrData::kBooleanParam, "false", 0, 1000000},
      {3, ITslMgrData::kBooleanParam, "false", 0, 1000000},
      {4, ITslMgrData::kIntegerParam, "", 0, 1000000},
      {5, ITslMgrData::kIntegerParam, "7", -3, 12},
      {6, ITslMgrData::kPercentParam, "1.5", 0, 1000000},
      {7, ITslMgrData::kMeasurementParam, "1.4175", 0.5, 80},
      {8, ITslMgrData::kMeasurementParam, "-0.15", -2, 2},
      {9, ITslMgrData::kColorParam, "0 0 0 1 setcmykcolor", 0, 1000000},
  };
  for (auto const& e : expected) {
    TslMgrParamInfo const* param = data.FindParam(e.number);
    ASSERT_NE(param, nullptr) << e.number;
    EXPECT_EQ(param->GetParamType(), e.type) << e.number;
    EXPECT_EQ(param->GetCurrentValue()->GetUTF8String(), e.value) << e.number;
    EXPECT_DOUBLE_EQ(param->m_Min.GetValue(), e.minimum) << e.number;
    EXPECT_DOUBLE_EQ(param->m_Max.GetValue(), e.maximum) << e.number;
  }
  // The choices are not evenly spaced, since 0.15 is added on both sides of zero. They end at 0.5
  // while the limits reach 2, so the list is narrower than the permitted range.
  EXPECT_EQ(Texts(*data.FindParam(8)->GetPossibleValues()),
            (std::vector<std::string>{"-0.5", "-0.4", "-0.3", "-0.2", "-0.15", "-0.1", "0.0", "0.1", "0.15", "0.2",
                                      "0.3", "0.4", "0.5"}));
  EXPECT_EQ(*data.FindParam(9)->GetParamName(), PMString(stvx::paramkey::kBarcodeColor));
  EXPECT_EQ(alerts_.Alerts().size(), 0u);
}

TEST_F(ProviderBaseTest, ValidationRulesRefuseWhatTheySay) {
  ProviderRef provider;
  using Adder = void (CBarcodePatternProvider::*)(TslMgrParamInfo&) const;
  // A member pointer lets all the rules share one loop. The pairs sit close to each rule's edge:
  // "^12a" has too few digits after the caret and "^123a" has enough. The values with a line break
  // check that one good line does not make the whole value pass.
  struct Case {
    Adder add;
    char const* value;
    bool refused;
    char const* message;
  } const cases[] = {
      {&CBarcodePatternProvider::addDigitValidation, "5901234123457", false, ""},
      {&CBarcodePatternProvider::addDigitValidation, "590123412345A", true, "0xFFD00kAcceptsOnlyNumericErrorCode"},
      {&CBarcodePatternProvider::addDigitValidation, "12\n34", true, "0xFFD00kAcceptsOnlyNumericErrorCode"},
      {&CBarcodePatternProvider::addSuffixValidation, "", false, ""},
      {&CBarcodePatternProvider::addSuffixValidation, "12", false, ""},
      {&CBarcodePatternProvider::addSuffixValidation, "123", false, ""},
      {&CBarcodePatternProvider::addSuffixValidation, "12345", false, ""},
      {&CBarcodePatternProvider::addSuffixValidation, "1", true, "0xFFD00kInvalidSuffixStringKey"},
      {&CBarcodePatternProvider::addSuffixValidation, "x\n12", true, "0xFFD00kInvalidSuffixStringKey"},
      {&CBarcodePatternProvider::addOrdinalNumberValidation, "^12a", true, "0xA9B00kCaretRequiresDigitsError"},
      {&CBarcodePatternProvider::addOrdinalNumberValidation, "ab^12", true, "0xA9B00kCaretRequiresDigitsError"},
      {&CBarcodePatternProvider::addOrdinalNumberValidation, "^123a", false, ""},
      {&CBarcodePatternProvider::addRssValidation, "(01)0461234", false, ""},
      {&CBarcodePatternProvider::addRssValidation, "(01)04A", true, "0xA9B00kRss14InvalidEntry"},
  };
  for (auto const& c : cases) {
    // A new parameter for each case keeps rules from adding up. It is set without a value, so the
    // rule is in place before the first value arrives.
    TslMgrParamInfo param;
    param.Set(PMString("0xA9B00kTestData"), ITslMgrData::kTextParam, 1, nullptr, nullptr, nullptr, nullptr, nullptr,
              -40, nullptr, nullptr);
    ((*provider).*c.add)(param);
    PMString message;
    ErrorCode result = param.SetCurrentValue(PMString(c.value), &message);
    EXPECT_EQ(result != kSuccess, c.refused) << c.value;
    if (c.refused) {
      // The message is searched for the key rather than compared with it, so text around the key
      // is allowed.
      EXPECT_NE(message.GetUTF8String().find(c.message), std::string::npos) << c.value << ": " << message.GetUTF8String();
    }
  }
}

}  // namespace
}  // namespace barcodebase_test
