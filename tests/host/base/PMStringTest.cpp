/*
 * Pins down how strings behave for the code that builds PostScript and translated text from them:
 * translation through the shared string tables, the stream form, splitting into items, number
 * formatting and parsing, comparison and parameters. Most tests run a table of cases, and print
 * the case's text or number when one fails. The tables are one shared instance, so a key added by
 * a test can be seen by others in the same run.
 */
#include <gtest/gtest.h>

#include <memory>

#include "host/base/PMReal.h"
#include "host/base/PMString.h"
#include "host/base/StringTable.h"
#include "host/base/StringUtils.h"
#include "host/model/IPMStream.h"

namespace {

TEST(PMString, TranslationStateFollowsKeyAndTables) {
  host::StringTables::Instance().Add("0xA9B001kEAN13PatternName", "Barcode EAN-13");
  PMString key("0xA9B001kEAN13PatternName");
  EXPECT_TRUE(key.IsTranslatable());
  EXPECT_FALSE(key.HasTranslated());
  key.Translate();
  EXPECT_EQ(key.GetUTF8String(), "Barcode EAN-13");
  EXPECT_TRUE(key.HasTranslated());
  key.Translate();  // translating twice changes nothing
  EXPECT_EQ(key.GetUTF8String(), "Barcode EAN-13");

  // A key that no table holds keeps its own text, so a missing translation shows as the key.
  PMString unknown("0xA9B00kNoSuchKey");
  unknown.Translate();
  EXPECT_EQ(unknown.GetUTF8String(), "0xA9B00kNoSuchKey");

  // The table does hold this key, but the state decides first: a string marked as not translatable
  // is left alone until SetKey makes it a key again.
  PMString fixed("0xA9B001kEAN13PatternName");
  fixed.SetTranslatable(kFalse);
  fixed.Translate();
  EXPECT_EQ(fixed.GetUTF8String(), "0xA9B001kEAN13PatternName");
  EXPECT_FALSE(fixed.IsTranslatable());
  fixed.SetKey("0xA9B001kEAN13PatternName");
  EXPECT_TRUE(fixed.IsTranslatable());
}

TEST(PMString, PersistentFormKeepsTextAndState) {
  struct Case { const char* text; PMString::TranslationState state; };
  const Case cases[] = {{"", PMString::kKey}, {"0xA9B00kKey", PMString::kKey},
                        {"Grüße ~ (x)", PMString::kTranslated}, {"plain", PMString::kNotTranslatable}};
  for (const auto& c : cases) {
    PMString out(c.text, c.state);
    host::MemoryStream w;
    out.ReadWrite(&w);
    host::MemoryStream r(w.TakeBytes());
    // The target starts with other text and its own state, so a read that leaves the text
    // untouched shows up.
    PMString in("junk", PMString::kTranslated);
    in.ReadWrite(&r);
    EXPECT_FALSE(r.IsBad());
    EXPECT_EQ(in.GetUTF8String(), c.text);
    EXPECT_EQ(in.GetTranslationState(), c.state);
    // Nothing may remain, or the next value read from the same stream would start at the wrong
    // place.
    EXPECT_EQ(r.Remaining(), 0u);
  }
}

TEST(PMString, ShortOrHostileStreamTurnsBad) {
  PMString s("0123456789");
  host::MemoryStream w;
  s.ReadWrite(&w);
  auto bytes = w.TakeBytes();
  // With the last three bytes gone the stream ends inside the string. The read must then mark the
  // stream bad and leave no partial text.
  bytes.resize(bytes.size() - 3);
  host::MemoryStream r(bytes);
  PMString in;
  in.ReadWrite(&r);
  EXPECT_TRUE(r.IsBad());
  EXPECT_TRUE(in.IsEmpty());

  // A length far beyond the bytes that remain allocates nothing and fails.
  host::MemoryStream w2;
  int32 state = 0, len = 0x7FFFFFF0;
  w2.XferInt32(state);
  w2.XferInt32(len);
  host::MemoryStream r2(w2.TakeBytes());
  in.ReadWrite(&r2);
  EXPECT_TRUE(r2.IsBad());
}

TEST(PMString, GetItemCountsFromOneWithEmptyMiddleItems) {
  struct Case { const char* text; int32 n; const char* item; };  // item nullptr: none
  const Case cases[] = {
      {"a~~c", 1, "a"}, {"a~~c", 2, ""}, {"a~~c", 3, "c"}, {"a~~c", 4, nullptr},
      {"~b", 1, ""},    {"~b", 2, "b"},  {"a~", 2, ""},    {"a~", 3, nullptr},
      {"", 1, nullptr}, {"abc", 1, "abc"}, {"abc", 0, nullptr},
  };
  for (const auto& c : cases) {
    // GetItem hands over a new string that the caller must delete, or null when there is no such
    // item. A trailing separator makes one more, empty item, so "a~" has two, while an empty text
    // has none.
    std::unique_ptr<PMString> item(PMString(c.text).GetItem(PMString("~"), c.n));
    if (!c.item) {
      EXPECT_EQ(item, nullptr) << c.text << " #" << c.n;
    } else {
      ASSERT_NE(item, nullptr) << c.text << " #" << c.n;
      EXPECT_EQ(item->GetUTF8String(), c.item) << c.text << " #" << c.n;
    }
  }
}

TEST(PMString, AppendNumberIsLocaleFree) {
  struct Case { double n; int32 precision; bool16 trailing; const char* text; };
  const Case cases[] = {
      {0.0, 5, kFalse, "0"},        {1.0, 5, kFalse, "1"},        {0.5, -1, kFalse, "0.5"},
      {1.5, -1, kFalse, "1.5"},     {1.4175, -1, kFalse, "1.4175"}, {-0.15, -1, kFalse, "-0.15"},
      {144.0, 3, kTrue, "144.000"}, {72.5, 3, kTrue, "72.500"},   {1.0 / 3, 3, kTrue, "0.333"},
      {0.123456, 5, kFalse, "0.12346"}, {1e-9, -1, kFalse, "0.000000001"}, {-0.0, -1, kFalse, "0"},
      {1.0 / 0.0, -1, kFalse, "0"}, {0.0 / 0.0, 3, kTrue, "0.000"},
  };
  for (const auto& c : cases) {
    PMString s;
    // The precision limits the decimals, and the third argument decides whether zeros fill them
    // up: 72.5 at 3 becomes "72.500", while 0.123456 at 5 rounds to "0.12346". Infinity and NaN
    // come out as zero and tiny values without an exponent.
    s.AppendNumber(c.n, c.precision, c.trailing, kTrue);
    EXPECT_EQ(s.GetUTF8String(), c.text) << c.n << " at " << c.precision;
  }
  PMString cmyk;
  for (double v : {0.0, 0.0, 0.0, 1.0}) {
    cmyk.AppendNumber(PMReal(v), 5, kFalse, kTrue);
    cmyk.Append(" ");
  }
  cmyk.Append("setcmykcolor ");
  EXPECT_EQ(cmyk.GetUTF8String(), "0 0 0 1 setcmykcolor ");
  PMString i;
  i.AppendNumber(int32(-42));
  EXPECT_EQ(i.GetUTF8String(), "-42");
}

TEST(PMString, GetAsDoubleReportsText) {
  struct Case { const char* text; bool bad; double v; };
  const Case cases[] = {{"12.5", false, 12.5}, {" -3 ", false, -3}, {"+2", false, 2}, {"", true, 0},
                        {"12 quit", true, 0}, {"1e3", false, 1000}, {"abc", true, 0}, {"nan", true, 0}};
  for (const auto& c : cases) {
    bool bad = false;
    // The whole text must be a number apart from blanks around it: "12 quit" is bad and gives 0,
    // not 12.
    double v = PMString(c.text).GetAsDouble(&bad);
    EXPECT_EQ(bad, c.bad) << c.text;
    EXPECT_DOUBLE_EQ(v, c.v) << c.text;
  }
}

TEST(PMString, CompareCountAndParameters) {
  EXPECT_TRUE(PMString("Number Of Lines") < PMString("Number of Lines"));  // case-sensitive order
  EXPECT_FALSE(PMString("abc").IsEqual(PMString("ABC"), true));
  EXPECT_TRUE(PMString("abc").IsEqual(PMString("ABC"), false));
  // Characters are counted, not bytes: the text takes seven bytes in UTF-8.
  EXPECT_EQ(PMString("Grüße").CharCount(), 5);
  PMString msg("Font ^1 ^2 has no PostScript name (^1)");
  StringUtils::ReplaceStringParameters(&msg, PMString("Times"), PMString("Bold"));
  EXPECT_EQ(msg.GetUTF8String(), "Font Times Bold has no PostScript name (Times)");
}

}  // namespace
