/*
 * Checks a single parameter record on its own: how Set fills it, which values SetCurrentValue
 * accepts and what it does to the caller's error string, what equality looks at, and how reading
 * converts old colours. TextParam builds the text parameter that several of the tests start from.
 * The Init tests run in a fixture that installs a FakeDocuments as the source of swatches and
 * colour data; a colour parameter without a swatch takes the default one from there and, if the
 * colour is usable, its PostScript text as value.
 */
#include <gtest/gtest.h>

#include "contracts/ITslMgrData.h"
#include "tests/patterndata/records/RecordsEnvironment.h"
#include "values/TslMgrParamInfo.h"
#include "host/base/StringTable.h"
#include "host/ui/CAlert.h"

namespace {

using records_test::FakeDataBase;
using records_test::FakeDocuments;

// With maxChars left at -1 no upper limit gets in the way: ParamInfoEquality stores a one-letter
// value in such a parameter.
TslMgrParamInfo TextParam(int flags, int minChars, int maxChars = -1) {
  TslMgrParamInfo p;
  p.Set(PMString("0xA9B00kBarcodeData"), ITslMgrData::kTextParam, 1, nullptr, nullptr, nullptr, nullptr, nullptr,
        flags, &maxChars, &minChars);
  return p;
}

// Zero and negative flags are stored as -1, and the empty value is then accepted despite the
// minimum of one character. With flags 24, which are kept, the same empty value is refused.
TEST(ParamInfoSet, WidgetFlagsAndTheEmptyValue) {
  struct {
    int flags;
    int stored;
    ErrorCode emptyResult;
  } cases[] = {{-40, -1, kSuccess}, {-36, -1, kSuccess}, {0, -1, kSuccess}, {24, 24, kFailure}};
  for (auto& c : cases) {
    TslMgrParamInfo p = TextParam(c.flags, 1);
    EXPECT_EQ(p.GetWidgetFlags(), c.stored) << c.flags;
    PMString error;
    EXPECT_EQ(p.SetCurrentValue(PMString(""), &error), c.emptyResult) << c.flags;
  }
}

// Set has no error string to fill, so a refused value is reported by an alert. The seven
// characters of "toolong" exceed the limit of 3: the value stays empty, yet type, number, choices
// and range are still set.
TEST(ParamInfoSet, ValueTooLongIsShownAndTheRecordIsStillFilled) {
  host::ScriptedAlerts alerts;
  TslMgrParamInfo p;
  int maxChars = 3;
  std::vector<PMString> choices{PMString("a"), PMString("b")};
  PMReal lo = 2, hi = 9;
  PMString value("toolong");
  p.Set(PMString("0xA9B00kBarcodeData"), ITslMgrData::kChoiceParam, 4, &value, &choices, nullptr, &lo, &hi, 24,
        &maxChars, nullptr);
  EXPECT_EQ(alerts.Count(host::AlertRecord::kError), 1u);
  EXPECT_TRUE(p.GetCurrentValue()->IsEmpty());
  EXPECT_EQ(p.GetParamType(), ITslMgrData::kChoiceParam);
  EXPECT_EQ(p.GetParamNumber(), 4);
  EXPECT_EQ(p.GetPossibleValues()->size(), 2u);
  EXPECT_EQ(double(p.m_Min), 2.0);
  EXPECT_EQ(double(p.m_Max), 9.0);
}

TEST(ParamInfoRules, SetEmptiesThemAndTheFirstRuleOfATextStays) {
  TslMgrParamInfo p;
  p.AddValidation("^x$", 1, PMString("kLost"));
  p = TextParam(-1, 0);
  EXPECT_TRUE(p.m_Validations.empty());
  p.AddValidation("^\\d+$", 1, PMString("kFirst"));
  // Rules are keyed by their expression, so adding the same one again changes neither the flag nor
  // the message: the flag stays 1 although 0 is passed here.
  p.AddValidation("^\\d+$", 0, PMString("kSecond"));
  ASSERT_EQ(p.m_Validations.size(), 1u);
  EXPECT_TRUE(p.m_Validations.begin()->second.first);
  EXPECT_EQ(p.m_Validations.begin()->second.second, PMString("kFirst"));
}

// A length error is appended to what the string already holds, a failed rule replaces it, and
// success leaves it alone. A caller that collects messages therefore loses the earlier ones when a
// rule fails.
TEST(ParamInfoSetCurrentValue, WhatHappensToTheErrorString) {
  // The length messages show the parameter's translated name, so its key needs an entry in the
  // string table.
  host::StringTables::Instance().Add("0xA9B00kBarcodeData", "Barcode data");
  TslMgrParamInfo p = TextParam(24, 2, 4);
  p.AddValidation("^\\d+$", 1, PMString("kDigitsOnly"));

  PMString error("Earlier: ", PMString::kNotTranslatable);
  EXPECT_EQ(p.SetCurrentValue(PMString("1"), &error), kFailure);
  EXPECT_EQ(error.GetUTF8String(), "Earlier: \"Barcode data\" needs at least 2 characters.");

  error = PMString("Earlier: ", PMString::kNotTranslatable);
  EXPECT_EQ(p.SetCurrentValue(PMString("12345"), &error), kFailure);
  EXPECT_EQ(error.GetUTF8String(), "Earlier: \"Barcode data\" takes at most 4 characters.");

  error = PMString("Earlier: ", PMString::kNotTranslatable);
  // Three characters lie within the limits of 2 and 4, so just the digit rule can refuse this
  // value.
  EXPECT_EQ(p.SetCurrentValue(PMString("12a"), &error), kFailure);
  EXPECT_EQ(error.GetUTF8String(), "kDigitsOnly");
  EXPECT_TRUE(p.GetCurrentValue()->IsEmpty());

  error = PMString("Earlier: ", PMString::kNotTranslatable);
  EXPECT_EQ(p.SetCurrentValue(PMString("123"), &error), kSuccess);
  EXPECT_EQ(error.GetUTF8String(), "Earlier: ");
  EXPECT_EQ(p.GetCurrentValue()->GetUTF8String(), "123");
  // The argument is built without this state; SetCurrentValue sets it, so that typed data is not
  // looked up as a string key.
  EXPECT_EQ(p.GetCurrentValue()->GetTranslationState(), PMString::kNotTranslatable);
}

// Choices, range, swatch, flags and rules may all differ while the records compare equal, so ==
// cannot tell whether one of those has changed.
TEST(ParamInfoEquality, ComparesValueNameTypeAndNumberOnly) {
  TslMgrParamInfo a = TextParam(-1, 0);
  TslMgrParamInfo b = a;
  b.SetPossibleValues({PMString("x")});
  b.m_Min = 5;
  b.m_Max = 6;
  b.SetColorUID(9);
  b.SetWidgetFlags(24);
  b.AddValidation("x", 1, PMString("k"));
  EXPECT_TRUE(a == b);
  b.SetParamNumber(2);
  EXPECT_FALSE(a == b);
  // Starts again from an equal copy, so that the value is the one difference left.
  b = a;
  b.SetCurrentValue(PMString("v"), nullptr);
  EXPECT_FALSE(a == b);
}

// Of these versions only 2.4 appends the operator, and not when the value already ends with it.
// The numbers are not rescaled: 100 stays 100.
TEST(ParamInfoReadWrite, OldColoursAreConvertedByVersion) {
  struct {
    int32 major, minor;
    const char* stored;
    const char* read;
  } cases[] = {
      {2, 8, "0 0 0 100", "0 0 0 100"},
      {2, 4, "0 0 0 100", "0 0 0 100 setcmykcolor"},
      {2, 5, "0 0 0 100", "0 0 0 100"},
      {1, 5, "0 0 0 100", "0 0 0 100"},
      {2, 4, "0 0 0 1 setcmykcolor", "0 0 0 1 setcmykcolor"},
  };
  for (auto& c : cases) {
    TslMgrParamInfo written;
    written.Set(PMString("0xA9B00kBarcodeColor"), ITslMgrData::kColorParam, 3, nullptr, nullptr, nullptr, nullptr,
                nullptr, -1, nullptr, nullptr);
    written.SetCurrentValue(PMString(c.stored), nullptr);
    written.SetColorUID(42);
    host::MemoryStream out;
    written.ReadWrite(&out);

    host::MemoryStream in(out.TakeBytes());
    TslMgrParamInfo read;
    // Must come before ReadWrite: the stream does not hold the version pair, and the conversion
    // happens while reading.
    read.SetVersion(c.major, c.minor);
    read.ReadWrite(&in);
    EXPECT_EQ(read.GetCurrentValue()->GetUTF8String(), c.read) << c.major << "." << c.minor;
    EXPECT_EQ(read.GetColorUID(), 42u);
    EXPECT_EQ(read.GetParamNumber(), 3);
    EXPECT_EQ(read.GetParamType(), ITslMgrData::kColorParam);
    EXPECT_EQ(*read.GetParamName(), PMString("0xA9B00kBarcodeColor"));
  }
}

class ParamInfoInit : public ::testing::Test {
 protected:
  void SetUp() override { mossgate::SetPatternDocuments(&documents); }
  // The installed pointer refers to a member of the fixture, which is destroyed after the test, so
  // it must not stay behind.
  void TearDown() override { mossgate::SetPatternDocuments(nullptr); }
  // The value "keep" is a marker that shows whether Init replaced it. The default argument stands
  // for a parameter without a swatch.
  static TslMgrParamInfo Colour(UID swatch = kInvalidUID) {
    TslMgrParamInfo p;
    PMString value("keep");
    p.Set(PMString("0xA9B00kBarcodeColor"), ITslMgrData::kColorParam, 1, &value, nullptr, &swatch, nullptr,
          nullptr, -1, nullptr, nullptr);
    return p;
  }
  FakeDocuments documents;
};

// Components are written without needless decimals, and 0.123456 is rounded to 0.12346. The text
// ends with a blank after the operator.
TEST_F(ParamInfoInit, CMYKDefaultSwatchGivesItsColourText) {
  documents.components = {0, 0.5, 0.123456, 1};
  TslMgrParamInfo p = Colour();
  p.Init(FakeDataBase());
  EXPECT_EQ(p.GetColorUID(), 17u);
  EXPECT_EQ(p.GetCurrentValue()->GetUTF8String(), "0 0.5 0.12346 1 setcmykcolor ");
}

// Each row breaks one condition: the colour space, the number of components or the presence of
// colour data. The default swatch is still assigned, so a valid swatch UID does not mean that the
// value is that swatch's colour.
TEST_F(ParamInfoInit, LeavesTheValueWhenNoCMYKColourCanBeMade) {
  struct {
    const char* what;
    int32 space;
    std::vector<PMReal> components;
    bool hasData;
  } cases[] = {
      {"RGB", 5, {1, 0, 0}, true},
      {"CMYK with three components", mossgate::kCMYKColorSpace, {0, 0, 1}, true},
      {"no colour data", mossgate::kCMYKColorSpace, {0, 0, 0, 1}, false},
  };
  for (auto& c : cases) {
    documents.colorSpace = c.space;
    documents.components = c.components;
    documents.hasColorData = c.hasData;
    TslMgrParamInfo p = Colour();
    p.Init(FakeDataBase());
    EXPECT_EQ(p.GetCurrentValue()->GetUTF8String(), "keep") << c.what;
    EXPECT_EQ(p.GetColorUID(), 17u) << c.what;
  }
}

TEST_F(ParamInfoInit, TouchesOnlyColourParametersWithoutASwatchInADatabase) {
  TslMgrParamInfo withSwatch = Colour(5);
  withSwatch.Init(FakeDataBase());
  EXPECT_EQ(withSwatch.GetColorUID(), 5u);
  EXPECT_EQ(withSwatch.GetCurrentValue()->GetUTF8String(), "keep");

  TslMgrParamInfo text = TextParam(-1, 0);
  text.Init(FakeDataBase());
  EXPECT_EQ(text.GetColorUID(), kInvalidUID);
  EXPECT_TRUE(text.GetCurrentValue()->IsEmpty());

  TslMgrParamInfo noDatabase = Colour();
  noDatabase.Init(static_cast<IDataBase*>(nullptr));
  EXPECT_EQ(noDatabase.GetColorUID(), kInvalidUID);
  EXPECT_EQ(noDatabase.GetCurrentValue()->GetUTF8String(), "keep");
  // The counter covers the three Init calls above: an existing swatch and a parameter of another
  // type also stop Init before it asks for the default.
  EXPECT_EQ(documents.defaultSwatchAsked, 0) << "no database is asked for a default swatch";
}

}  // namespace
