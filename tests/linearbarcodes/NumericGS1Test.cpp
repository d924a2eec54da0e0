// The numeric, check-digit, GS1 and pharmaceutical patterns end to end, and
// the whole linear catalogue's defaults: each drawn inside its box; read back
// by the readers that read the symbology, or its bars counted; the values
// refused when entered, and those refused when placed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "LinearEnvironment.h"
#include "ITslMgrDataAccessor.h"
#include "StvxCatalogue.h"
#include "host/objects/Application.h"
#include "host/objects/InterfacePtr.h"
#include "host/ui/CAlert.h"

namespace linear_test {
namespace {

// The linear catalogue as the store holds it, dealt to a few shards that
// run side by side; a pattern that joins the catalogue is covered unlisted.
constexpr int kShards = 6;

std::vector<std::string> ShardKeys(int shard) {
  InterfacePtr<ITslMgrDataAccessor> accessor(GetExecutionContextSession(), IID_ITSLMGRDATAACCESSOR);
  std::vector<std::string> keys;
  if (!accessor) return keys;
  int i = 0;
  for (PMString const& name : accessor->GetPatternNames()) {
    bool const linear = std::any_of(stvx::kModifierMapOrder.begin(), stvx::kModifierMapOrder.end(),
                                    [&](auto const& e) { return name == PMString(e.key); });
    if (linear && i++ % kShards == shard) keys.push_back(name.GetUTF8String());
  }
  return keys;
}

class CatalogueDefaults : public ::testing::TestWithParam<int> {
 protected:
  host::ScriptedAlerts alerts_;
};

TEST_P(CatalogueDefaults, DrawInsideTheirBox) {
  std::vector<std::string> const keys = ShardKeys(GetParam());
  ASSERT_FALSE(keys.empty());
  for (std::string const& key : keys) {
    SCOPED_TRACE(key);
    TslMgrPatternData data = StorePattern(key.c_str());
    std::string eps;
    ASSERT_TRUE(LinksIntoANewFrame(data, {}, &eps));
    EXPECT_TRUE(DrawsInsideItsBox(eps, 0.25));
  }
  for (auto const& alert : alerts_.Alerts()) ADD_FAILURE() << alert.message;
}

INSTANTIATE_TEST_SUITE_P(Linear, CatalogueDefaults, ::testing::Range(0, kShards));

enum Readers : unsigned { kZbar = 1, kZXing = 2, kBoth = 3 };

struct DrawCase {
  char const* name;
  char const* pattern;
  std::map<int, std::string> values;  // parameter number -> value
  unsigned readers = 0;               // who reads it; none: its bars are counted
  char const* decoded = "";           // what they read, check digits they keep included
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

// The readers read the check digits that the patterns compute: I25 and
// ITF-14 pad to an even count with a leading zero; Codabar keeps its check
// character. Symbols no reader here reads are drawn and their bars found.
std::vector<DrawCase> const kCases = {
    {"i25_default", kI25, {}, kBoth, "010000000009"},
    {"i25_no_check", kI25, {{1, "1234567890"}, {12, "false"}}, kBoth, "1234567890"},
    {"itf14_default", kITF14, {}, kBoth, "010000000009"},
    {"itf14_border", kITF14, {{1, "1234567890123"}, {4, "true"}}, kBoth, "12345678901231"},
    {"codabar_default", kCodabar, {}, kZbar, "A154987/B"},
    {"plessey_default", kPlessey, {}},
    {"msi_default", kMSI, {}},
    {"code2of5_default", kCode2Of5, {}},
    {"code11_default", kCode11, {}},
    {"telepen_numeric", kTelepen, {{1, "1234"}, {4, "true"}}},
    {"posicode_limited", kPosiCode, {{6, "alimited"}}},
    {"posicode_b_fnc_off", kPosiCode, {{4, "false"}, {6, "blimited"}}},
    {"channel_code_five", kChannel, {{1, "44072"}}},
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
    EXPECT_GT(StrokedBars(eps), 0);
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

struct RuleCase {
  char const* name;
  char const* pattern;
  std::string value;
  char const* refusedWith;  // the error key, or "" when accepted
};

void PrintTo(RuleCase const& c, std::ostream* os) { *os << c.name; }

constexpr char kDigits[] = "0xFFD00kAcceptsOnlyNumericErrorCode";
constexpr char kCaret[] = "0xA9B00kCaretRequiresDigitsError";
constexpr char kMax[] = "0xA9B00kMaxCharactersErrorKey";
constexpr char kMin[] = "0xA9B00kMinCharactersErrorKey";

std::vector<RuleCase> const kRules = {
    {"plessey_default", kPlessey, "0123456789ABCDEF", ""},
    {"plessey_lower_hex", kPlessey, "12ab", "0xFFD00kHexCharsInvalidEntry"},
    {"msi_letter", kMSI, "12A", kDigits},
    {"codabar_letter_E", kCodabar, "A12E4B", "0xFFD00kRtlzdCodabarInvalidEntry"},
    // The carried encoder needs a start and a stop letter.
    {"codabar_no_stop", kCodabar, "A1234", "0xFFD00kRtlzdCodabarInvalidEntry"},
    {"codabar_letter_inside", kCodabar, "A12C4B", "0xFFD00kRtlzdCodabarInvalidEntry"},
    {"code11_hyphen", kCode11, "12-34", ""},
    {"code11_letter", kCode11, "12A", "0xFFD00kCode11InvalidEntry"},
    {"channel_one_digit", kChannel, "1", kMin},
    {"channel_six_digits", kChannel, "123456", kMax},
    {"channel_letter", kChannel, "12a", kDigits},
    {"channel_26", kChannel, "26", ""},
    {"channel_27_too_big", kChannel, "27", "0xFFD00kChannelCodeTooBig"},
    {"channel_44072", kChannel, "44072", ""},
    {"channel_44073_too_big", kChannel, "44073", "0xFFD00kChannelCodeTooBig"},
    {"telepen_ordinal", kTelepen, "^065", ""},
    {"telepen_short_ordinal", kTelepen, "^65", kCaret},
    {"telepen_caret_at_end", kTelepen, "AB^", kCaret},
    {"posicode_short_ordinal", kPosiCode, "^65", ""},
    {"posicode_caret_at_end", kPosiCode, "AB^", ""},
};

class NumericGS1Rules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(NumericGS1Rules, RefuseWithTheirKeyOrAccept) {
  RuleCase const& c = GetParam();
  TslMgrPatternData data = StorePattern(c.pattern);
  PMString error;
  ErrorCode const result = data.SetParam(1, PMString(c.value, PMString::kNotTranslatable), &error);
  if (*c.refusedWith == '\0') {
    EXPECT_EQ(result, kSuccess) << error.GetUTF8String();
    return;
  }
  ASSERT_NE(result, kSuccess);
  // The message as shown, up to its first ^ parameter.
  PMString expected(c.refusedWith);
  expected.Translate();
  error.Translate();
  std::string const text = expected.GetUTF8String();
  EXPECT_EQ(error.GetUTF8String().substr(0, text.find('^')), text.substr(0, text.find('^')));
}

INSTANTIATE_TEST_SUITE_P(NumericAndGS1, NumericGS1Rules, ::testing::ValuesIn(kRules),
                         [](auto const& info) { return std::string(info.param.name); });

// Values that pass the rules but that the carried encoders cannot draw are
// refused when the pattern is placed, with an alert, and nothing is written.
struct PlaceCase {
  char const* name;
  char const* pattern;
  std::map<int, std::string> values;
  char const* alert;  // "" when it is placed
};

void PrintTo(PlaceCase const& c, std::ostream* os) { *os << c.name; }

std::vector<PlaceCase> const kPlacing = {
    {"telepen_numeric_odd", kTelepen, {{1, "123"}, {4, "true"}}, "0xFFD00kTelepenNumericEntry"},
    {"telepen_numeric_digit_X", kTelepen, {{1, "121X"}, {4, "true"}}, ""},
};

class NumericGS1Placing : public ::testing::TestWithParam<PlaceCase> {
 protected:
  host::ScriptedAlerts alerts_;
};

TEST_P(NumericGS1Placing, DrawsOrAlerts) {
  PlaceCase const& c = GetParam();
  TslMgrPatternData data = StorePattern(c.pattern);
  std::string eps;
  bool const linked = LinksIntoANewFrame(data, c.values, &eps);
  if (*c.alert == '\0') {
    EXPECT_TRUE(linked);
    EXPECT_TRUE(DrawsInsideItsBox(eps, 0.25));
    EXPECT_TRUE(alerts_.Alerts().empty());
    return;
  }
  EXPECT_FALSE(linked);
  ASSERT_EQ(alerts_.Alerts().size(), 1u);
  PMString expected(c.alert);
  expected.Translate();
  std::string const text = expected.GetUTF8String();
  EXPECT_EQ(alerts_.Alerts()[0].message.substr(0, text.find('^')), text.substr(0, text.find('^')));
}

INSTANTIATE_TEST_SUITE_P(NumericAndGS1, NumericGS1Placing, ::testing::ValuesIn(kPlacing),
                         [](auto const& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace linear_test
