// The values the two-dimensional patterns take and refuse, with the message
// of the refusal.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/barcodes2d/Barcodes2DTest.h"
#include "barcodes2d/Stvx2DCatalogue.h"
#include "host/ui/CAlert.h"

namespace barcodes2d_test {
namespace {

// Runs three tables of parameter values against patterns fetched from the store. The rows of the
// first two end at SetParam, which takes the value or refuses it with an error; those of the third
// get past it, or write the value directly, and have to fail in LinkData, with one alert and an
// empty frame. Each row is a test of its own with its own pattern, so the order of the rows does
// not matter. A row's name becomes part of the test's name, so it has to be unique in its table
// and made of letters, digits and underscores.
struct RuleCase {
  char const* name;
  char const* pattern;
  int param;
  std::string value;
  char const* error;  // nullptr: taken; "": refused by the record's limits or choices
};

// GoogleTest finds this overload through the namespace of RuleCase and prints the name in place of
// the raw bytes of the struct.
void PrintTo(RuleCase const& c, std::ostream* os) { *os << c.name; }

using namespace stvx2d;
constexpr char kVersion[] = "0x145A00kInvalidVersionErrorKey";
constexpr char kLevel[] = "0x145A00kInvalidQRErrorLevelKey";
constexpr char kMode[] = "0x145A00kInvalidModeErrorKey";
// Rows and columns have two messages: this one for MicroPDF417, the next for both kinds of Data
// Matrix.
constexpr char kMicroRowsColumns[] = "0x145A00kInvalPDFRowsColsErrorKey";
constexpr char kRowsColumns[] = "0x145A00kInvalRowsColsErrorKey";
constexpr char kCaret[] = "0xA9B00kCaretRequiresDigitsError";
// Despite its name this key also answers for the expanded, limited and composite DataBar patterns
// and for the GS1-128 composite.
constexpr char kDataBarData[] = "0x145A00kDatabarStackedInvalidEntry";
// Stacked DataBar data can fail in two ways: 12 digits after "(01)" give the message above, a
// letter or a second line gives this one.
constexpr char kGS1Digits[] = "0xA9B00kRss14InvalidEntry";
// Used for the second parameter of the composites, and for the data of the GS1 Data Matrix pattern
// as well.
constexpr char kCompositeData[] = "0x145A00kCompositeDataInvalidEntry";

// Most rows differ from a neighbour that is taken in one detail, so a failure points at one rule.
// Rows with a line break hold a valid first line, and so catch a rule that matches line by line
// instead of the whole value. The 501 characters are 4 for "(01)", 14 digits, 4 for "(10)" and 479
// ones; that row expects a refusal by the length limit, so its error is "".
std::vector<RuleCase> const kRules = {
    {"qr_version_25", kQRCode, 3, "25", nullptr},
    {"qr_version_micro_M4", kQRCode, 3, "M4", nullptr},
    {"qr_version_empty", kQRCode, 3, "", nullptr},
    {"qr_version_25x", kQRCode, 3, "25x", kVersion},
    {"qr_version_41", kQRCode, 3, "41", kVersion},
    {"qr_version_M5", kQRCode, 3, "M5", kVersion},
    {"qr_version_after_a_line_break", kQRCode, 3, "1\n) quit (", kVersion},
    {"qr_level_Q", kQRCode, 5, "Q", nullptr},
    {"qr_level_lower_case", kQRCode, 5, "l", kLevel},
    {"qr_level_two_letters", kQRCode, 5, "LM", kLevel},
    {"qr_format_unknown", kQRCode, 2, "nano", ""},
    {"maxicode_mode_4", kMaxiCode, 2, "4", nullptr},
    {"maxicode_mode_empty", kMaxiCode, 2, "", nullptr},
    {"maxicode_mode_7", kMaxiCode, 2, "7", kMode},
    {"maxicode_mode_23", kMaxiCode, 2, "23", kMode},
    {"micropdf417_rows_columns", kMicroPDF417, 2, "4,2", nullptr},
    {"micropdf417_semicolon", kMicroPDF417, 2, "4;2", kMicroRowsColumns},
    {"micropdf417_no_columns", kMicroPDF417, 2, "4,", kMicroRowsColumns},
    {"micropdf417_trailing_code", kMicroPDF417, 2, "4,2 quit", kMicroRowsColumns},
    {"datamatrix_rows_columns", kDataMatrix, 3, "16,48", nullptr},
    {"datamatrix_trailing_code", kDataMatrix, 3, "16,16\n) quit (", kRowsColumns},
    {"datamatrix_encoding_unknown", kDataMatrix, 2, "text) quit (", ""},
    {"data_caret_with_three_digits", kAztecCode, 1, "A^065B", nullptr},
    {"data_caret_with_two_digits", kAztecCode, 1, "^12", kCaret},
    {"data_caret_at_the_end", kPDF417, 1, "abc^", kCaret},
    {"pdf417_columns_30", kPDF417, 4, "30", nullptr},
    {"pdf417_columns_31", kPDF417, 4, "31", ""},
    {"pdf417_level_9", kPDF417, 3, "9", ""},
    {"codeone_version_T16", kCodeOne, 2, "0x145A00kT16VersionKey", nullptr},
    {"codeone_version_S20", kCodeOne, 2, "0x145A00kS20VersionKey", "0x145A00kCodeOneSVersionErrorKey"},
    // GS1 data in the library's bracketed form.
    {"databar_stacked_13_digits", kDataBarStacked, 1, "(01)0123456789012", nullptr},
    {"databar_stacked_12_digits", kDataBarStacked, 1, "(01)012345678901", kDataBarData},
    {"databar_stacked_letter", kDataBarStacked, 1, "(01)0123456789012a", kGS1Digits},
    {"databar_stacked_second_line", kDataBarStacked, 1, "(01)0123456789012\n(01)0123456789012", kGS1Digits},
    {"databar_expanded_501_characters", kDataBarExpanded, 1, "(01)12345678901231(10)" + std::string(479, '1'), ""},
    {"databar_expanded_weight", kDataBarExpanded, 1, "(01)12345678901231(3103)001750", nullptr},
    {"databar_expanded_short_gtin", kDataBarExpanded, 1, "(01)1234", kDataBarData},
    {"databar_expanded_one_digit_identifier", kDataBarExpanded, 1, "(1)2", kDataBarData},
    {"databar_expanded_empty_value", kDataBarExpanded, 1, "(01)12345678901231(10)", kDataBarData},
    {"expanded_stacked_no_identifier", kExpandedStacked, 1, "0195012345678903", kDataBarData},
    {"omni_composite_second_line", kOmniComposite, 1, "(01)0361234567890\n(10)1", kDataBarData},
    {"omni_composite_expanded_data", kOmniComposite, 1, "(01)03612345678904(10)1", kDataBarData},
    {"limited_composite_start_digit_2", kLimitedComposite, 1, "(01)23612345678904", kDataBarData},
    {"limited_composite_start_digit_1", kLimitedComposite, 1, "(01)13612345678901", nullptr},
    {"gs1128_composite_sscc", kGS1128Composite, 1, "(00)030123456789012340", nullptr},
    {"gs1128_composite_short_sscc", kGS1128Composite, 1, "(00)03012345678901234", kDataBarData},
    {"composite_data_without_identifier", kOmniComposite, 2, "990102", kCompositeData},
    {"composite_data_punctuation", kOmniComposite, 2, "(21)A+B/C-9_x(10)1", nullptr},
    {"composite_data_separator", kExpandedComposite, 2, "(10)A|B", kCompositeData},
    {"composite_data_open_parenthesis", kGS1128Composite, 2, "(10)AB(C", kCompositeData},
    {"composite_data_blank", kOmniComposite, 2, "(10)A B", kCompositeData},
    {"composite_data_umlaut", kUPCAComposite, 2, "(10)Äpfel", kCompositeData},
    {"composite_data_hostile", kEAN13Composite, 2, "(10)A) quit (", kCompositeData},
    {"composite_version_d", kOmniComposite, 3, "d", ""},
    {"expanded_stacked_composite_segments_0", kExpandedStackedComposite, 3, "0", ""},
    {"gs1_datamatrix_letters", kGS1DataMatrix, 1, "(10)ABCD1234(21)x-y", nullptr},
    {"gs1_datamatrix_13_digit_gtin", kGS1DataMatrix, 1, "(01)0345312000001", kCompositeData},
    {"gs1_datamatrix_rows_columns", kGS1DataMatrix, 2, "16,16\n) quit (", kRowsColumns},
    {"ean13_composite_add_on", kEAN13Composite, 1, "1000000000001 12", nullptr},
    {"ean13_composite_11_digits", kEAN13Composite, 1, "10000000000", "0xA9B00kEan13InvalidEntry"},
    {"upce_composite_9_digits", kUPCEComposite, 1, "012123099", "0xA9B00kUPCEInvalidEntry"},
};

class PatternRules : public ::testing::TestWithParam<RuleCase> {
 protected:
  host::ScriptedAlerts alerts_;
};

TEST_P(PatternRules, TakeOrRefuseTheValue) {
  RuleCase const& c = GetParam();
  TslMgrPatternData data = StorePattern(c.pattern);
  // A pattern without parameters ends the case here, before the result of FindParam is
  // dereferenced.
  ASSERT_FALSE(data.m_Params.empty());
  // A copy, not a reference: a reference would follow the value that SetParam may write, and the
  // comparison below would prove nothing.
  PMString const before = *data.FindParam(c.param)->GetCurrentValue();
  PMString error;
  // The version choices of Code One are string keys, so they are passed as translatable strings;
  // any other value is text as a user types it and must not be looked up. The std::string makes
  // this a comparison of the text, not of two addresses.
  PMString const value = c.pattern == std::string(kCodeOne) && c.param == 2 ? PMString(c.value)
                                                                            : PMString(c.value, PMString::kNotTranslatable);
  ErrorCode const result = data.SetParam(c.param, value, &error);
  // A null error means the value is to be taken. Returning here also lets the code below
  // dereference the pointer.
  if (!c.error) {
    EXPECT_EQ(result, kSuccess) << error.GetUTF8String();
    return;
  }
  EXPECT_NE(result, kSuccess);
  // A refused value must leave the earlier one in place.
  EXPECT_EQ(*data.FindParam(c.param)->GetCurrentValue(), before);
  // An empty string in the row means that any message will do: "31" for the PDF417 columns only
  // has to be refused, while "25x" for the QR version has to give exactly kVersion.
  if (*c.error) {
    EXPECT_EQ(error.GetUTF8String(), c.error);
  }
}

INSTANTIATE_TEST_SUITE_P(Values, PatternRules, ::testing::ValuesIn(kRules),
                         [](auto const& info) { return std::string(info.param.name); });

// Values that drew nothing usable, or another symbol than asked for, are
// refused as they are set, by a message that names the parameter.
struct LimitCase {
  char const* name;
  char const* pattern;
  int param;
  std::string value;
  bool taken;
  // The default lets a row leave the key out. A refused row without one expects a message that
  // contains the parameter's name.
  char const* ruleKey = nullptr;  // refused by this rule, whose message says what to write instead
};

// Same purpose as the overload for RuleCase: readable names in the output of a failed test.
void PrintTo(LimitCase const& c, std::ostream* os) { *os << c.name; }

// Limits are tested from both sides where that matters: 32 Aztec layers are taken, 33 refused. For
// the stacked segments two checks meet: 3 lies within the range but breaks the rule and gives its
// key, while 24 is beyond the limit and gives the message with the name. "^255" and "^256" both
// have three digits, so counting digits is not enough to tell them apart; the largest ordinal is
// 255.
std::vector<LimitCase> const kLimits = {
    {"pdf417_height_0", kPDF417, 6, "0", false},
    {"pdf417_height_1", kPDF417, 6, "1", true},
    {"micropdf417_row_height_0", kMicroPDF417, 3, "0", false},
    {"micropdf417_row_height_1", kMicroPDF417, 3, "1", true},
    {"databar_stacked_height_0", kDataBarStacked, 3, "0", false},
    {"databar_expanded_height_0", kDataBarExpanded, 4, "0", false},
    {"aztec_layers_0", kAztecCode, 7, "0", false},
    {"aztec_layers_32", kAztecCode, 7, "32", true},
    {"aztec_layers_33", kAztecCode, 7, "33", false},
    {"aztec_data_empty", kAztecCode, 1, "", false, "0x145A00kAztecDataEmptyError"},
    {"expanded_stacked_segments_2", kExpandedStacked, 2, "2", true},
    {"expanded_stacked_segments_3", kExpandedStacked, 2, "3", false, "0x145A00kStackedSegmentsErrorKey"},
    {"expanded_stacked_segments_22", kExpandedStacked, 2, "22", true},
    {"expanded_stacked_segments_24", kExpandedStacked, 2, "24", false},
    {"expanded_stacked_composite_segments_5", kExpandedStackedComposite, 3, "5", false, "0x145A00kStackedSegmentsErrorKey"},
    {"caret_ordinal_255", kDataMatrix, 1, "^255", true},
    {"caret_ordinal_256", kDataMatrix, 1, "^256", false, kCaret},
    {"caret_ordinal_999", kQRCode, 1, "A^999", false, kCaret},
};

class ParameterLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(ParameterLimits, RefuseNamingTheParameter) {
  LimitCase const& c = GetParam();
  TslMgrPatternData data = StorePattern(c.pattern);
  PMString error;
  // All values are passed as plain text here, since no row of this table uses a string key as its
  // value.
  ErrorCode const result = data.SetParam(c.param, PMString(c.value, PMString::kNotTranslatable), &error);
  if (c.taken) {
    EXPECT_EQ(result, kSuccess) << error.GetUTF8String();
    return;
  }
  ASSERT_NE(result, kSuccess);
  // A rule reports its bare key, so the comparison is exact and nothing is translated.
  if (c.ruleKey) {
    EXPECT_EQ(error.GetUTF8String(), c.ruleKey);
    return;
  }
  PMString name(*data.FindParam(c.param)->GetParamName());
  // A message about a limit is finished text, so the parameter's key has to be turned into its
  // text before it can be found there.
  name.Translate();
  EXPECT_NE(error.GetUTF8String().find(name.GetUTF8String()), std::string::npos) << error.GetUTF8String();
}

// The prefix is the same as for PatternRules; the full names still differ, because the name of the
// fixture is part of them.
INSTANTIATE_TEST_SUITE_P(Values, ParameterLimits, ::testing::ValuesIn(kLimits),
                         [](auto const& info) { return std::string(info.param.name); });

// GS1 data that passes the rules but that the library would refuse while
// drawing, or draw as other data: the link fails with the pattern's message,
// and the frame keeps no artwork. "Stored" values skip the rules, as a
// document could hold them.
struct CheckDigitCase {
  char const* name;
  char const* pattern;
  int param;
  std::string value;
  // True writes the value straight into the parameter; false sends it through SetParam, which has
  // to accept it.
  bool stored;
  std::string message;  // the key of the one alert, or its text
};

void PrintTo(CheckDigitCase const& c, std::ostream* os) { *os << c.name; }

// Most rows are well formed and wrong only in the check digit. For 1000000000001 the first twelve
// digits, weighted 1 and 3 in turn, add up to 1, so the last digit has to be 9 to reach 10. For
// (01)01234567890129 the weights start with 3: 66 and 26 make 92, so the digit should be 8, not 9.
std::vector<CheckDigitCase> const kCheckDigits = {
    {"databar_stacked", kDataBarStacked, 1, "(01)01234567890129", false, kDataBarData},
    {"databar_expanded_gtin", kDataBarExpanded, 1, "(01)12345678901234(3103)001750", false, kDataBarData},
    {"expanded_stacked_composite_gtin", kExpandedStackedComposite, 1, "(01)93712345678905(3103)001234", false,
     kDataBarData},
    {"gs1128_composite_sscc", kGS1128Composite, 1, "(00)030123456789012341", false, kDataBarData},
    {"truncated_composite_component", kTruncatedComposite, 2, "(02)12345678901234(37)10", false, kCompositeData},
    {"gs1_datamatrix_gtin", kGS1DataMatrix, 1, "(01)03453120000012(17)120508", false, kCompositeData},
    {"ean13_composite", kEAN13Composite, 1, "1000000000001", false,
     "The check digit of 1000000000001 is wrong: it should be 9."},
    {"upce_composite_number_system", kUPCEComposite, 1, "2121230", false, "The UPC-E number 2121230 must begin with 0 or 1."},
    {"stored_expanded_open_parenthesis", kDataBarExpanded, 1, "(10)12(3", true, kDataBarData},
    {"stored_composite_without_identifier", kLimitedComposite, 2, "X", true, kCompositeData},
};

class GS1Data : public ::testing::TestWithParam<CheckDigitCase> {
 protected:
  // Collects the alerts from before the value is set, so the count of one at the end covers
  // SetParam as well as LinkData.
  host::ScriptedAlerts alerts_;
};

TEST_P(GS1Data, IsRefusedBeforeItIsDrawn) {
  CheckDigitCase const& c = GetParam();
  TslMgrPatternData data = StorePattern(c.pattern);
  PMString const value(c.value, PMString::kNotTranslatable);
  // The rows count parameters from 1 and the vector from 0, hence the minus one. In the other
  // branch the assertion makes sure that the rules did take the value; otherwise the failure below
  // would not come from linking.
  if (c.stored)
    data.m_Params[size_t(c.param - 1)].m_CurrentValue = value;
  else
    ASSERT_EQ(data.SetParam(c.param, value, nullptr), kSuccess);
  // A new frame has no children, so a count of 0 after the failed link shows that nothing was left
  // in it.
  UIDRef const frame = NewFrame();
  EXPECT_NE(data.LinkData(frame, 0), kSuccess);
  EXPECT_EQ(FrameChildren(frame), 0);
  PMString expected(c.message.c_str());
  // Turns a key into its text. A row that already holds the finished sentence passes through
  // unchanged, so both kinds share this path.
  expected.Translate();
  // One alert exactly: a silent failure and a repeated message both fail, and the element read
  // next is sure to exist.
  ASSERT_EQ(alerts_.Alerts().size(), 1u);
  EXPECT_EQ(alerts_.Alerts()[0].message, expected.GetUTF8String());
}

INSTANTIATE_TEST_SUITE_P(Rules, GS1Data, ::testing::ValuesIn(kCheckDigits),
                         [](auto const& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace barcodes2d_test
