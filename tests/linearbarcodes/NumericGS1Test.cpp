// The numeric, check-digit, GS1 and pharmaceutical patterns end to end, and
// the whole linear catalogue's defaults: each drawn inside its box; read back
// by the readers that read the symbology, or its bars counted; the values
// refused when entered, and those refused when placed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "tests/linearbarcodes/LinearEnvironment.h"
#include "contracts/ITslMgrDataAccessor.h"
#include "linearbarcodes/StvxCatalogue.h"
#include "host/objects/Application.h"
#include "host/objects/InterfacePtr.h"
#include "host/ui/CAlert.h"

namespace linear_test {
namespace {

// The linear catalogue as the store holds it, dealt to a few shards that
// run side by side; a pattern that joins the catalogue is covered unlisted.
constexpr int kShards = 6;

// Deals the linear names out in turn: the linear name counted as i goes to shard i % 6, so names
// 0, 6 and 12 fall to shard 0 and name 7 to shard 1. The shards do not overlap as long as the
// store lists its names in the same order for each of them. Without an accessor the list is empty,
// which the test reports as a failure.
std::vector<std::string> ShardKeys(int shard) {
  InterfacePtr<ITslMgrDataAccessor> accessor(GetExecutionContextSession(), IID_ITSLMGRDATAACCESSOR);
  std::vector<std::string> keys;
  if (!accessor) return keys;
  int i = 0;
  for (PMString const& name : accessor->GetPatternNames()) {
    // The store may hold patterns of other kinds, so a name counts as linear only when the
    // modifier map has it as a key.
    bool const linear = std::any_of(stvx::kModifierMapOrder.begin(), stvx::kModifierMapOrder.end(),
                                    [&](auto const& e) { return name == PMString(e.key); });
    // The && keeps i from advancing on names that are not linear. Counting those too would deal
    // the shards unevenly and could leave one empty.
    if (linear && i++ % kShards == shard) keys.push_back(name.GetUTF8String());
  }
  return keys;
}

// GoogleTest builds a new fixture for each shard, so alerts_ holds the alerts of one shard's
// patterns and not those of another.
class CatalogueDefaults : public ::testing::TestWithParam<int> {
 protected:
  host::ScriptedAlerts alerts_;
};

// Places the shard's patterns one after another with no values of the test's own. A pattern that
// does not link ends the shard there, while one that draws outside its box is noted and the loop
// goes on.
TEST_P(CatalogueDefaults, DrawInsideTheirBox) {
  std::vector<std::string> const keys = ShardKeys(GetParam());
  // A loop over no keys would pass without checking anything. This also means that the store must
  // hold at least six linear patterns, one for each shard.
  ASSERT_FALSE(keys.empty());
  for (std::string const& key : keys) {
    // One shard covers several patterns, so a failure inside the loop needs the key beside it to
    // tell which one it was.
    SCOPED_TRACE(key);
    TslMgrPatternData data = StorePattern(key.c_str());
    std::string eps;
    ASSERT_TRUE(LinksIntoANewFrame(data, {}, &eps));
    EXPECT_TRUE(DrawsInsideItsBox(eps, 0.25));
  }
  // An alert fails the shard even when its pattern was linked and drawn. The trace has ended by
  // now, so the failure shows the alert's message without the pattern's key.
  for (auto const& alert : alerts_.Alerts()) ADD_FAILURE() << alert.message;
}

// Range leaves out its upper end, so the parameters run from 0 to 5, the same values that i %
// kShards can take.
INSTANTIATE_TEST_SUITE_P(Linear, CatalogueDefaults, ::testing::Range(0, kShards),
                         [](auto const& info) { return "Shard" + std::to_string(info.param); });

// The values are bits to be tested with &, so kBoth must stay the sum of the other two (1 + 2 =
// 3), and a further reader would need the value 4.
enum Readers : unsigned { kZbar = 1, kZXing = 2, kBoth = 3 };

// The later fields have defaults, so a row may stop early: telepen_numeric gives only its values,
// and is then checked for its box, its alerts and at least one bar.
struct DrawCase {
  char const* name;
  char const* pattern;
  // The numbers are the pattern's own, so one number can mean different things: 4 is the border in
  // ITF-14 but the numeric option in Telepen. The rows of kShapes show many of them.
  std::map<int, std::string> values;  // parameter number -> value
  unsigned readers = 0;               // who reads it; none: its bars are counted
  // In the itf14_border row, 1234567890123 has thirteen digits. Weighted 3, 1, 3 and so on they
  // add up to 109, so the check digit is 1. That makes fourteen digits, already an even count, and
  // no zero is put in front.
  char const* decoded = "";           // what they read, check digits they keep included
  // This can differ from what is read. Code 32 shows A123456788 but is read as 3PRM8N, the same
  // number in base 32: 123456788 leaves 20 when divided by 32, and the character for 20 is N, the
  // last one read.
  char const* shown = "";             // the human-readable text, blanks aside; "": not checked
  char const* zxingDecoded = "";      // what ZXing reads, where it differs
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// DrawCase. Failures then print the case's name and not the bytes of the struct.
void PrintTo(DrawCase const& c, std::ostream* os) { *os << c.name; }

// These are references to the catalogue's own constants and not copies of their text, so a key
// changed in the catalogue changes here too.
constexpr auto& kPlessey = stvx::patternkey::kPlessey;
constexpr auto& kMSI = stvx::patternkey::kMSI;
constexpr auto& kCode2Of5 = stvx::patternkey::kCode2Of5;
constexpr auto& kCodabar = stvx::patternkey::kRationalizedCodabar;
constexpr auto& kCode11 = stvx::patternkey::kCode11;
constexpr auto& kI25 = stvx::patternkey::kInterleaved2of5;
constexpr auto& kITF14 = stvx::patternkey::kITF14;
constexpr auto& kTelepen = stvx::patternkey::kTelepen;
constexpr auto& kPosiCode = stvx::patternkey::kPosiCode;
constexpr auto& kChannel = stvx::patternkey::kChannelCode;
constexpr auto& kLimited = stvx::patternkey::kRSSLimited;
constexpr auto& kOmni = stvx::patternkey::kRSS14;
constexpr auto& kTruncated = stvx::patternkey::kDataBarTruncated;
constexpr auto& kCode32 = stvx::patternkey::kCode32;
constexpr auto& kPZN = stvx::patternkey::kPZN;
constexpr auto& kIdentcode = stvx::patternkey::kIdentCode;
constexpr auto& kLeitcode = stvx::patternkey::kLeitcode;
constexpr auto& kGS1128 = stvx::patternkey::kCodeGS1_128;
constexpr auto& kGS114 = stvx::patternkey::kCodeGS1_14;
constexpr auto& kSSCC18 = stvx::patternkey::kSSCC18;
constexpr auto& kPharmacode = stvx::patternkey::kPharmaCode;
constexpr auto& kPharmacode2 = stvx::patternkey::kPharmacode2;
constexpr auto& kJapanPost = stvx::patternkey::kJapanPost;

// The readers read the check digits that the patterns compute, and the text
// shows them: I25 and ITF-14 pad to an even count with a leading zero;
// Codabar keeps its check character; Plessey adds two hexadecimal digits,
// Code 11 its C and K digits. Symbols no reader here reads are drawn and
// their bars found.
std::vector<DrawCase> const kCases = {
    {"i25_default", kI25, {}, kBoth, "010000000009", "010000000009"},
    {"i25_no_check", kI25, {{1, "1234567890"}, {12, "false"}}, kBoth, "1234567890", "1234567890"},
    {"itf14_default", kITF14, {}, kBoth, "010000000009", "010000000009"},
    {"itf14_border", kITF14, {{1, "1234567890123"}, {4, "true"}}, kBoth, "12345678901231", "12345678901231"},
    {"codabar_default", kCodabar, {}, kZbar, "A154987/B", "A154987/B"},
    {"plessey_default", kPlessey, {}, 0, "", "0123456789ABCDEF90"},
    {"msi_default", kMSI, {}, 0, "", "10000000009"},
    {"msi_check_left_out_of_text", kMSI, {{11, "false"}}, 0, "", "1000000000"},
    {"code2of5_default", kCode2Of5, {}, 0, "", "10000000009"},
    {"code11_default", kCode11, {}, 0, "", "1000000000-1"},
    {"telepen_numeric", kTelepen, {{1, "1234"}, {4, "true"}}},
    {"posicode_limited", kPosiCode, {{6, "alimited"}}},
    {"posicode_b_fnc_off", kPosiCode, {{4, "false"}, {6, "blimited"}}},
    {"channel_code_five", kChannel, {{1, "44072"}}},
    // GS1: the readers give the application identifiers without their
    // parentheses (ZXing gives DataBar's GTIN alone); the text shows them.
    // Check digits left out are computed.
    {"databar_limited_default", kLimited, {}, 0, "", "(01)12345678901231"},
    {"databar_omni_default", kOmni, {}, kBoth, "0112345678901231", "(01)12345678901231", "12345678901231"},
    {"databar_truncated_default", kTruncated, {}, kBoth, "0112345678901231", "(01)12345678901231",
     "12345678901231"},
    {"databar_truncated_with_check", kTruncated, {{1, "(01)04601234567893"}}, kZbar, "0104601234567893"},
    {"databar_omni_tall", kOmni, {{11, "150"}}, kZbar, "0112345678901231"},
    {"gs1_128_default", kGS1128, {}, kBoth, "01950123456789033103000123", "(01)95012345678903(3103)000123"},
    {"gs1_128_linkage_a", kGS1128, {{4, "0xA9B00kLetterAKey"}}, kBoth, "01950123456789033103000123"},
    {"gs1_128_linkage_c", kGS1128, {{4, "0xA9B00kLetterCKey"}}, kBoth, "01950123456789033103000123"},
    {"gs1_14_default", kGS114, {}, kBoth, "0104601234567893", "(01)04601234567893"},
    {"gs1_14_computed_check", kGS114, {{1, "(01)0460123456789"}}, kBoth, "0104601234567893", "(01)04601234567893"},
    {"sscc18_default", kSSCC18, {}, kBoth, "00006141411234567890", "(00)006141411234567890"},
    {"sscc18_computed_check", kSSCC18, {{1, "(00)00614141123456789"}}, kBoth, "00006141411234567890",
     "(00)006141411234567890"},
    // Built on Code 39 and Interleaved 2 of 5: the readers read the symbol
    // beneath, the text is the symbology's own.
    {"code32_default", kCode32, {}, kBoth, "3PRM8N", "A123456788"},
    {"code32_with_check", kCode32, {{1, "123456788"}}, kBoth, "3PRM8N", "A123456788"},
    {"pzn_default", kPZN, {}, kBoth, "-1234562", "PZN-1234562"},
    {"pzn_with_check", kPZN, {{1, "1234562"}}, kBoth, "-1234562", "PZN-1234562"},
    {"identcode_default", kIdentcode, {}, kBoth, "123456789016", "12.345678.9016"},
    {"leitcode_computed_check", kLeitcode, {{1, "2134807501640"}}, kBoth, "21348075016401", "21348.075.016.401"},
    {"leitcode_default", kLeitcode, {}, kBoth, "21348075016401", "21348.075.016.401"},
    {"pharmacode_default", kPharmacode, {}, 0, "", "100000"},
    // An alternative text is drawn as typed, never filled like the template.
    {"pharmacode_alternative_text_holding_placeholders", kPharmacode, {{2, "w=~!~w x=~!~1 translateXplaceholder"}}, 0,
     "", "w=~!~wx=~!~1translateXplaceholder"},
    {"pharmacode_smallest", kPharmacode, {{1, "3"}}},
    {"pharmacode_largest_wide_bars", kPharmacode, {{1, "131070"}, {12, "6"}}},
    {"pharmacode2_default", kPharmacode2, {}, 0, "", "117480"},
    {"pharmacode2_largest", kPharmacode2, {{1, "64570080"}}},
    {"pharmacode2_smallest_no_border", kPharmacode2, {{1, "4"}, {4, "false"}}},
};

// The text as drawn, one string, blanks left out.
std::string ShownText(std::string const& eps, harness::TempDir const& dir, std::string const& name) {
  // The drawn lines are joined with nothing between them, so an expected text must be written
  // without blanks or line breaks. The alternative text "w=~!~w x=~!~1 translateXplaceholder" is
  // therefore compared as "w=~!~wx=~!~1translateXplaceholder".
  std::string text;
  for (std::string const& line : harness::DrawnTextLines(eps, dir, name))
    for (char ch : line)
      if (ch != ' ') text += ch;
  return text;
}

// The directory is shared by the text check and both readers within one case, which is why they
// work under different names: the case's own, and the same with _zbar or _zxing added.
class NumericGS1Render : public ::testing::TestWithParam<DrawCase> {
 protected:
  harness::TempDir dir_;
  host::ScriptedAlerts alerts_;
};

// Linking comes first because it fills eps, which the later checks work on. The box, alert and
// text checks do not stop the test, so one run can show several faults of the same symbol.
TEST_P(NumericGS1Render, DrawsInsideItsBoxAndReadsBack) {
  DrawCase const& c = GetParam();
  TslMgrPatternData data = StorePattern(c.pattern);
  std::string eps;
  ASSERT_TRUE(LinksIntoANewFrame(data, c.values, &eps));
  EXPECT_TRUE(DrawsInsideItsBox(eps, 0.25));
  for (auto const& alert : alerts_.Alerts()) ADD_FAILURE() << alert.message;
  if (*c.shown) {
    EXPECT_EQ(ShownText(eps, dir_, c.name), c.shown);
  }
  // A symbol without a reader is only known to run and to stroke something. StrokedBars gives -1
  // for an EPS that does not run and 0 for one without strokes, and both fail here.
  if (!c.readers) {
    EXPECT_GT(StrokedBars(eps), 0);
    return;
  }
  for (harness::Reader reader : {harness::Reader::Zbar, harness::Reader::ZXing}) {
    bool const zbar = reader == harness::Reader::Zbar;
    // With readers = 1, as in databar_omni_tall, the ZXing turn tests 1 & 2 = 0 and is skipped.
    // With kBoth neither turn is.
    if (!(c.readers & (zbar ? kZbar : kZXing))) continue;
    harness::RenderDecodeResult const read =
        harness::RenderAndDecode(eps, dir_, reader, {}, {}, std::string(c.name) + (zbar ? "_zbar" : "_zxing"));
    // The texts are worth comparing only after a successful render, so a failure here stops the
    // test and shows the renderer's message.
    ASSERT_TRUE(read.render.ok) << read.render.errorMessage;
    // An empty zxingDecoded means that both readers should agree. For databar_omni_default zbar is
    // held to 0112345678901231 and ZXing to 12345678901231, while gs1_128_default holds both to
    // the one text.
    char const* const decoded = !zbar && *c.zxingDecoded ? c.zxingDecoded : c.decoded;
    // ElementsAre with one element asks for exactly one symbol: reading none, or a second one
    // beside the right one, fails.
    EXPECT_THAT(read.texts, ::testing::ElementsAre(decoded)) << (zbar ? "zbar" : "ZXing");
  }
}

// The case names become test names, so they must be unique within the table and use only ASCII
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(NumericAndGS1, NumericGS1Render, ::testing::ValuesIn(kCases),
                         [](auto const& info) { return std::string(info.param.name); });

// Each pattern's parameter list: how many, which one is the text size, the
// bar height's default, and the parameters of its own with their defaults
// (and choices, for a choice).
struct Own {
  // This is the number that FindParam takes and that the template's ~!~ placeholders carry. The
  // data is number 1 in the rows that list it.
  int number;
  char const* key;
  char const* value;
  // Left empty, this still states something: the test compares the lists in any case, so a
  // parameter that gained choices would fail until its row names them.
  std::vector<char const*> choices{};
};

// The own list need not be complete. The row for code2of5 leaves out its data parameter, for
// instance, and a parameter missing from a row is noticed only through count.
struct ShapeCase {
  char const* name;
  char const* pattern;
  size_t count;
  int fontSize;
  // Compared as text and not as a number, so "100.0" would not match "100".
  char const* height;
  std::vector<Own> own;
};

void PrintTo(ShapeCase const& c, std::ostream* os) { *os << c.name; }

// The same option can have another number in another pattern. ITF-14's border takes number 4, and
// its text size and check options stand at 7, 12 and 13, where I25 has them at 6, 11 and 12.
constexpr auto& kCheckInText = stvx::paramkey::kIncludeCheckDigitTextOption;
constexpr auto& kEnableCheck = stvx::paramkey::kIncludeEnableCheckTextOption;
constexpr auto& kBorder = stvx::paramkey::kBorderOption;

std::vector<ShapeCase> const kShapes = {
    {"plessey", kPlessey, 14, 6, "100", {{1, stvx::paramkey::kPlessey, "0123456789ABCDEF"}, {11, kCheckInText, "true"}}},
    {"msi", kMSI, 15, 6, "100", {{1, stvx::paramkey::kMSI, "1000000000"}, {11, kCheckInText, "true"}, {12, kEnableCheck, "true"}}},
    {"code2of5", kCode2Of5, 15, 6, "100", {{11, kCheckInText, "true"}, {12, kEnableCheck, "true"}}},
    {"codabar", kCodabar, 15, 6, "100", {{1, stvx::paramkey::kRationalizedCodabar, "A154987B"}, {12, kEnableCheck, "true"}}},
    {"code11", kCode11, 15, 6, "100", {{11, kCheckInText, "true"}, {12, kEnableCheck, "true"}}},
    {"i25", kI25, 15, 6, "100", {{11, kCheckInText, "true"}, {12, kEnableCheck, "true"}}},
    {"itf14", kITF14, 16, 7, "100", {{4, kBorder, "false"}, {12, kCheckInText, "true"}, {13, kEnableCheck, "true"}}},
    {"telepen", kTelepen, 14, 7, "100", {{1, stvx::paramkey::kTelepen, "12345"}, {4, stvx::paramkey::kNumericOption, "false"}}},
    // PosiCode keeps its data under Telepen's key.
    {"posicode", kPosiCode, 16, 9, "100",
     {{1, stvx::paramkey::kTelepen, "12345"},
      {4, stvx::paramkey::kParseFNCOption, "true"},
      {5, stvx::paramkey::kCheckOffsetOption, "0"},
      {6, stvx::paramkey::kVersion, "a", {"a", "b", "alimited", "blimited"}}}},
    {"channel_code", kChannel, 15, 8, "100", {{4, kEnableCheck, "true"}, {5, stvx::paramkey::kShortFinderOption, "true"}}},
    {"databar_limited", kLimited, 13, 6, "100", {{1, stvx::paramkey::kRSSLimited, "(01)1234567890123"}}},
    {"databar_omni", kOmni, 13, 6, "100", {{1, stvx::paramkey::kRSS14, "(01)1234567890123"}}},
    {"databar_truncated", kTruncated, 13, 6, "100", {{1, stvx::paramkey::kDataBarTruncated, "(01)1234567890123"}}},
    {"code32", kCode32, 13, 6, "100", {{1, stvx::paramkey::kCode32, "12345678"}}},
    {"pzn", kPZN, 13, 6, "100", {{1, stvx::paramkey::kPZN, "123456"}}},
    {"identcode", kIdentcode, 13, 6, "100", {{1, stvx::paramkey::kIdentCode, "12345678901"}}},
    {"leitcode", kLeitcode, 13, 6, "100", {{1, stvx::paramkey::kLeitcode, "21348075016401"}}},
    {"gs1_128", kGS1128, 14, 7, "100",
     {{4, stvx::paramkey::kLinkage, "0xA9B00kNoneKey", {"0xA9B00kNoneKey", "0xA9B00kLetterAKey", "0xA9B00kLetterCKey"}}}},
    {"gs1_14", kGS114, 13, 6, "100", {{1, stvx::paramkey::kCodeGS1_14, "(01)04601234567893"}}},
    {"sscc18", kSSCC18, 13, 6, "100", {{1, stvx::paramkey::kSSCC18, "(00)006141411234567890"}}},
    // The bar widths are 0.5, 1.5 and 1 mm in points.
    {"pharmacode", kPharmacode, 16, 6, "100",
     {{11, stvx::paramkey::kNarrowBarWidth, "1.4175"}, {12, stvx::paramkey::kWideBarWidth, "4.2525"}, {13, stvx::paramkey::kSpaceBarWidth, "2.835"}}},
    {"pharmacode2", kPharmacode2, 14, 7, "400", {{4, kBorder, "true"}}},
};

// The plain TEST further down can use the same suite name, because the parameterized tests are
// registered with the prefix NumericAndGS1/ in front of it.
class NumericGS1Shapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(NumericGS1Shapes, CarryTheirParameters) {
  ShapeCase const& c = GetParam();
  TslMgrPatternData const data = StorePattern(c.pattern);
  // A parameter added or taken out can shift the numbers of those after it, so the test stops at a
  // wrong count before it looks any up by number.
  ASSERT_EQ(data.m_Params.size(), c.count);
  EXPECT_EQ(*data.FindParam(c.fontSize)->GetParamName(), PMString(stvx::paramkey::kBarcodeFontSize));
  // The blank after the number ends the placeholder. Without it, a search for ~!~1 would also be
  // satisfied by ~!~13.
  EXPECT_NE(data.m_Template.find("/textsize ~!~" + std::to_string(c.fontSize) + " "), std::string::npos);
  // The height is looked up by its name because the rows do not give its number. The text size
  // above is looked up by number, since its position is what is being checked.
  TslMgrParamInfo const* height = data.FindParam(PMString(stvx::paramkey::kBarcodeHeight));
  ASSERT_NE(height, nullptr);
  EXPECT_EQ(height->GetCurrentValue()->GetUTF8String(), c.height);
  for (Own const& own : c.own) {
    SCOPED_TRACE(own.key);
    TslMgrParamInfo const* param = data.FindParam(own.number);
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(*param->GetParamName(), PMString(own.key));
    EXPECT_EQ(param->GetCurrentValue()->GetUTF8String(), own.value);
    // The choices are copied into strings on both sides because comparing char pointers would
    // compare addresses. The order counts too: PosiCode's versions must come as a, b, alimited,
    // blimited.
    std::vector<std::string> choices;
    for (PMString const& choice : *param->GetPossibleValues()) choices.push_back(choice.GetUTF8String());
    EXPECT_EQ(choices, std::vector<std::string>(own.choices.begin(), own.choices.end()));
  }
}

INSTANTIATE_TEST_SUITE_P(NumericAndGS1, NumericGS1Shapes, ::testing::ValuesIn(kShapes),
                         [](auto const& info) { return std::string(info.param.name); });

// Pharmacode's bar widths are its parameters 11 to 13; ITF-14's bearer bars
// are set whether or not the border is shown.
TEST(NumericGS1Shapes, PharmacodeWidthsAndITF14BearerBars) {
  // The stored template is examined before any linking, while its placeholders are still in it.
  // The numbers must agree with the pharmacode row of kShapes, and the double blanks are part of
  // the match.
  TslMgrPatternData const pharmacode = StorePattern(kPharmacode);
  EXPECT_NE(pharmacode.m_Template.find(" /nwidth ~!~11  /wwidth ~!~12  /swidth ~!~13 "), std::string::npos);
  TslMgrPatternData itf14 = StorePattern(kITF14);
  std::string eps;
  ASSERT_TRUE(LinksIntoANewFrame(itf14, {}, &eps));
  // ITF-14 is linked with its defaults, and its border is off by default, as kShapes states. The
  // bearer bar settings must be in the EPS all the same, while the line after this one makes sure
  // that the border is not switched on.
  EXPECT_NE(eps.find("/borderwidth 14 /borderleft 35 /borderright 35"), std::string::npos);
  EXPECT_EQ(eps.find("/showborder true"), std::string::npos);
}


// Message keys that several rows of kRules share, used beside kCaret, kMax and kMin from the
// header. The test passes them through Translate, so a misspelt key shows up as one without a
// message.
constexpr char kDigits[] = "0xFFD00kAcceptsOnlyNumericErrorCode";
constexpr char kEmpty[] = "0xFFD00kEmptyDataEntry";

// Limits are tried from both sides. For Channel Code the limit goes with the number of digits: 26
// passes and 27 does not, yet 44072 passes with five. DataBar's lengths count the identifier and
// its parentheses, so "(01)" and twelve digits make 16, one too few. Two-track Pharmacode is
// judged by value, so 0003 is refused like 3, and 99999999 fails the range while nine digits fail
// the length.
std::vector<DataRuleCase> const kRules = {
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
    // The carried encoders take ASCII only.
    {"telepen_ordinal_127", kTelepen, "A^127", ""},
    {"telepen_ordinal_128", kTelepen, "A^128", "0xFFD00kOnlyASCIIEntry"},
    {"telepen_ordinal_255", kTelepen, "^255", "0xFFD00kOnlyASCIIEntry"},
    {"telepen_not_ascii", kTelepen, "caf\xc3\xa9", "0xFFD00kOnlyASCIIEntry"},
    // Empty data would draw only the characters the system adds.
    {"msi_empty", kMSI, "", kEmpty},
    {"code11_empty", kCode11, "", kEmpty},
    {"telepen_empty", kTelepen, "", kEmpty},
    {"gs1_128_empty", kGS1128, "", kEmpty},
    {"gs1_128_no_parentheses", kGS1128, "0195012345678903", "0xFFD00kGS1_128InvalidEntry"},
    {"gs1_128_open_parenthesis", kGS1128, "(01", "0xFFD00kGS1_128InvalidEntry"},
    {"gs1_128_identifier_without_data", kGS1128, "(01)95012345678903(3103)", "0xFFD00kGS1_128InvalidEntry"},
    {"databar_omni_identifier_02", kOmni, "(02)1234567890123", "0xFFD00kDataBarInvalidEntry"},
    {"databar_truncated_identifier_17", kTruncated, "(17)12345678901231", "0xFFD00kDataBarInvalidEntry"},
    {"databar_truncated_parenthesis_at_end", kTruncated, "(01)1234567890123(", "0xFFD00kDataBarInvalidEntry"},
    {"posicode_short_ordinal", kPosiCode, "^65", ""},
    {"posicode_caret_at_end", kPosiCode, "AB^", ""},
    {"databar_limited_16", kLimited, "(01)123456789012", kMin},
    {"databar_limited_18", kLimited, "(01)12345678901231", kMax},
    // The carried encoder takes DataBar Limited only from a first digit 0 or 1.
    {"databar_limited_first_digit_2", kLimited, "(01)2234567890123", "0xFFD00kRSSLimitedInvalidEntry"},
    {"databar_limited_letter", kLimited, "(01)123456789012A", "0xA9B00kRss14InvalidEntry"},
    {"databar_omni_16", kOmni, "(01)123456789012", kMin},
    {"databar_omni_18", kOmni, "(01)12345678901231", kMax},
    {"databar_omni_letter", kOmni, "(01)A234567890123", "0xA9B00kRss14InvalidEntry"},
    {"databar_truncated_18", kTruncated, "(01)12345678901231", ""},
    {"databar_truncated_19", kTruncated, "(01)123456789012310", kMax},
    {"databar_truncated_letter", kTruncated, "(01)12345678901A3", "0xA9B00kRss14InvalidEntry"},
    {"gs1_14_default", kGS114, "(01)04601234567893", ""},
    {"gs1_14_no_identifier", kGS114, "04601234567893", "0xFFD00kGS1_14InvalidEntry"},
    {"gs1_14_other_identifier", kGS114, "(02)04601234567893", "0xFFD00kGS1_14InvalidEntry"},
    {"gs1_14_twelve_digits", kGS114, "(01)046012345678", "0xFFD00kGS1_14InvalidEntry"},
    {"sscc18_seventeen_digits", kSSCC18, "(00)00614141123456789", ""},
    {"sscc18_no_identifier", kSSCC18, "006141411234567890", "0xFFD00kSSCCInvalidEntry"},
    {"sscc18_sixteen_digits", kSSCC18, "(00)0061414112345678", "0xFFD00kSSCCInvalidEntry"},
    {"gs1_128_any_text", kGS1128, "(21)ABC-123", ""},
    {"code32_eight", kCode32, "12345678", ""},
    {"code32_seven", kCode32, "1234567", kMin},
    {"code32_ten", kCode32, "1234567890", kMax},
    {"code32_letter", kCode32, "1234567A", kDigits},
    {"pzn_seven", kPZN, "1234562", ""},
    {"pzn_five", kPZN, "12345", kMin},
    {"pzn_eight", kPZN, "12345620", kMax},
    {"identcode_ten", kIdentcode, "1234567890", kMin},
    {"identcode_thirteen", kIdentcode, "1234567890160", kMax},
    {"identcode_letter", kIdentcode, "1234567890A", kDigits},
    {"leitcode_twelve", kLeitcode, "213480750164", kMin},
    {"leitcode_fifteen", kLeitcode, "213480750164010", kMax},
    {"pharmacode_seven_digits", kPharmacode, "1000000", kMax},
    {"pharmacode_letter", kPharmacode, "12a", kDigits},
    // The carried encoder draws two-track values from 4 to 64570080.
    {"pharmacode2_3", kPharmacode2, "3", "0xFFD00kPharmacode2Range"},
    {"pharmacode2_leading_zeros_3", kPharmacode2, "0003", "0xFFD00kPharmacode2Range"},
    {"pharmacode2_4", kPharmacode2, "4", ""},
    {"pharmacode2_64570080", kPharmacode2, "64570080", ""},
    {"pharmacode2_64570081", kPharmacode2, "64570081", "0xFFD00kPharmacode2Range"},
    {"pharmacode2_64571000", kPharmacode2, "64571000", "0xFFD00kPharmacode2Range"},
    {"pharmacode2_99999999", kPharmacode2, "99999999", "0xFFD00kPharmacode2Range"},
    {"pharmacode2_nine_digits", kPharmacode2, "100000000", kMax},
};

// No alerts are recorded here, because nothing is placed: the refusal is taken from SetParam's
// result and its error argument.
class NumericGS1Rules : public ::testing::TestWithParam<DataRuleCase> {};

TEST_P(NumericGS1Rules, RefuseWithTheirKeyOrAccept) {
  DataRuleCase const& c = GetParam();
  TslMgrPatternData data = StorePattern(c.pattern);
  PMString error;
  // The values go to parameter 1, the data. They are marked as not translatable because they are
  // plain data and not message keys.
  ErrorCode const result = data.SetParam(1, PMString(c.value, PMString::kNotTranslatable), &error);
  if (*c.refusedWith == '\0') {
    EXPECT_EQ(result, kSuccess) << error.GetUTF8String();
    return;
  }
  // The message is compared only for a value that was refused, so an accepted one stops the test
  // here.
  ASSERT_NE(result, kSuccess);
  PMString expected(c.refusedWith);
  expected.Translate();
  // A key without a message would stay as it is when translated. The error and the expected text
  // could then be the same bare key, and the comparison after this would pass without any message
  // to show.
  EXPECT_NE(expected.GetUTF8String(), c.refusedWith) << "the key has a message";
  EXPECT_TRUE(ShowsTheMessageOf(error, c.refusedWith));
}

INSTANTIATE_TEST_SUITE_P(NumericAndGS1, NumericGS1Rules, ::testing::ValuesIn(kRules),
                         [](auto const& info) { return std::string(info.param.name); });

// Values that pass the rules but that the carried encoders cannot draw are
// refused when the pattern is placed, with an alert, and nothing is written.
struct PlaceCase {
  char const* name;
  char const* pattern;
  // Several values can be needed to reach a refusal. Telepen's 123 is refused for its odd count
  // together with parameter 4 set to true, the numeric option.
  std::map<int, std::string> values;
  char const* alert;  // "" when it is placed
};

void PrintTo(PlaceCase const& c, std::ostream* os) { *os << c.name; }

// These values fit the length and character rules and fail later. Pharmacode's 200000 has six
// digits like 131070 but lies above it. In Japan Post six letters and eight digits fill the symbol
// exactly, 6 x 2 + 8 = 20, while eleven letters need 22. PZN weights its six digits 2 to 7: 123456
// gives 112, which leaves 2 when divided by 11 and so ends in 2, but 123454 gives 98, which leaves
// 10, and no single digit can stand for that.
std::vector<PlaceCase> const kPlacing = {
    {"telepen_numeric_odd", kTelepen, {{1, "123"}, {4, "true"}}, "0xFFD00kTelepenNumericEntry"},
    {"telepen_numeric_digit_X", kTelepen, {{1, "121X"}, {4, "true"}}, ""},
    // PosiCode: 4 function-character parsing (off: ordinals), 6 version.
    {"posicode_ordinal_above_255", kPosiCode, {{1, "A^300"}, {4, "false"}}, "0xFFD00kPosiCodeOrdinalEntry"},
    {"posicode_short_caret", kPosiCode, {{1, "AB^65"}, {4, "false"}}, "0xFFD00kPosiCodeOrdinalEntry"},
    {"posicode_ordinal", kPosiCode, {{1, "A^066C"}, {4, "false"}}, ""},
    {"posicode_limited_lower_case", kPosiCode, {{1, "abc"}, {6, "alimited"}}, "0xFFD00kPosiCodeLimitedEntry"},
    {"posicode_limited_set", kPosiCode, {{1, "AB-12.Z"}, {6, "blimited"}}, ""},
    // Its symbol holds 20 characters; a letter takes two.
    {"japanpost_six_letters_eight_digits", kJapanPost, {{1, "ABCDEF12345678"}}, ""},
    {"japanpost_twelve_letters", kJapanPost, {{1, "ABCDEFGHIJKL"}, {3, "false"}}, "0xFFD00kJapanPostTooLong"},
    {"japanpost_eleven_letters", kJapanPost, {{1, "ABCDEFGHIJK"}}, "0xFFD00kJapanPostTooLong"},
    // The encoder's check-digit sum overflows past 36 digits.
    {"msi_36_digits", kMSI, {{1, std::string(36, '9')}}, ""},
    {"msi_37_digits", kMSI, {{1, std::string(37, '9')}}, "0xFFD00kMSICheckTooLong"},
    {"msi_37_digits_no_check", kMSI, {{1, std::string(37, '9')}, {12, "false"}}, ""},
    {"pharmacode_2", kPharmacode, {{1, "2"}}, "0xFFD00kPharmaCodeMustBeInteger"},
    {"pharmacode_200000", kPharmacode, {{1, "200000"}}, "0xFFD00kPharmaCodeMustBeInteger"},
    {"pharmacode_131070", kPharmacode, {{1, "131070"}}, ""},
    // The carried encoders check the check digit the data carries.
    {"pzn_wrong_check_digit", kPZN, {{1, "1234563"}}, "0xFFD00kWrongCheckDigitStringKey"},
    // Its weighted sum leaves 10: no PZN has these six digits.
    {"pzn_no_check_digit", kPZN, {{1, "123454"}}, "0xFFD00kPZNNoCheckDigit"},
    {"pzn_no_check_digit_given_one", kPZN, {{1, "1234540"}}, "0xFFD00kPZNNoCheckDigit"},
    {"identcode_wrong_check_digit", kIdentcode, {{1, "123456789017"}}, "0xFFD00kWrongCheckDigitStringKey"},
    {"identcode_right_check_digit", kIdentcode, {{1, "123456789016"}}, ""},
    {"leitcode_wrong_check_digit", kLeitcode, {{1, "21348075016402"}}, "0xFFD00kWrongCheckDigitStringKey"},
    {"code32_wrong_check_digit", kCode32, {{1, "123456789"}}, "0xFFD00kWrongCheckDigitStringKey"},
    {"gs1_14_wrong_check_digit", kGS114, {{1, "(01)04601234567894"}}, "0xFFD00kWrongCheckDigitStringKey"},
    {"sscc18_wrong_check_digit", kSSCC18, {{1, "(00)006141411234567891"}}, "0xFFD00kWrongCheckDigitStringKey"},
    {"databar_truncated_wrong_check_digit", kTruncated, {{1, "(01)12345678901234"}},
     "0xFFD00kWrongCheckDigitStringKey"},
    {"databar_truncated_right_check_digit", kTruncated, {{1, "(01)12345678901231"}}, ""},
};

// A refusal at placing reaches the user as an alert, so the recorder has to be in place before the
// pattern is linked.
class NumericGS1Placing : public ::testing::TestWithParam<PlaceCase> {
 protected:
  host::ScriptedAlerts alerts_;
};

TEST_P(NumericGS1Placing, DrawsOrAlerts) {
  PlaceCase const& c = GetParam();
  TslMgrPatternData data = StorePattern(c.pattern);
  std::string eps;
  // The result is kept and not asserted at once, because a failed link is the expected outcome for
  // the rows that name an alert.
  bool const linked = LinksIntoANewFrame(data, c.values, &eps);
  if (*c.alert == '\0') {
    EXPECT_TRUE(linked);
    EXPECT_TRUE(DrawsInsideItsBox(eps, 0.25));
    // A placed pattern must also be silent: a warning beside a good drawing fails the case.
    EXPECT_TRUE(alerts_.Alerts().empty());
    return;
  }
  EXPECT_FALSE(linked);
  // Exactly one alert is wanted, so a refusal reported twice fails as well. Stopping here also
  // keeps Alerts()[0] below from reading an empty list.
  ASSERT_EQ(alerts_.Alerts().size(), 1u);
  PMString expected(c.alert);
  expected.Translate();
  std::string const text = expected.GetUTF8String();
  EXPECT_NE(text, c.alert) << "the key has a message";
  // The alert has its parameters filled in, so both texts are cut where the translated text has
  // its first ^. A text without one is compared whole. ShowsTheMessageOf makes the same cut but
  // takes a PMString to translate, and the alert's message is already finished text.
  EXPECT_EQ(alerts_.Alerts()[0].message.substr(0, text.find('^')), text.substr(0, text.find('^')));
}

INSTANTIATE_TEST_SUITE_P(NumericAndGS1, NumericGS1Placing, ::testing::ValuesIn(kPlacing),
                         [](auto const& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace linear_test
