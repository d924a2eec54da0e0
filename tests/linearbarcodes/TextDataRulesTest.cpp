// The data rules of the text and postal patterns: values refused with their
// message key and values accepted, set through the record as the panel, a
// preset or a script sets them; and the notations the modifier turns into
// what the carried encoders read.
#include <gtest/gtest.h>

#include "barcodebase/BarcodeDataNotation.h"
#include "tests/linearbarcodes/LinearEnvironment.h"
#include "host/ui/CAlert.h"
#include "linearbarcodes/StvxCatalogue.h"

namespace linear_test {
namespace {


// References rather than copies: auto& takes the type the catalogue declares, and a key changed
// there reaches each row below that uses the short name.
constexpr auto& kCode39 = stvx::patternkey::kCode39;
constexpr auto& kCode39Ext = stvx::patternkey::kCode39Ext;
constexpr auto& kCode93 = stvx::patternkey::kCode93;
constexpr auto& kCode93Ext = stvx::patternkey::kCode93Ext;
constexpr auto& kCode128 = stvx::patternkey::kCode128;
constexpr auto& kCode128Opt = stvx::patternkey::kCode128Optimized;
constexpr auto& kHIBC39 = stvx::patternkey::kHIBCCode39;
constexpr auto& kHIBC128 = stvx::patternkey::kHIBCCode128;


// A row holds a name, a pattern, the value for parameter 1 and the key of the refusal message,
// where "" means accepted. Limits come as neighbours, such as 500 and 501 characters. Where
// several length rules meet, the key tells which one spoke: OneCode takes 20 or 31 digits, refuses
// 21 and 30 with its own length message, and 32 with kMax. In code128_switch_to_C_odd, ^099
// changes to set C and 123 follows before ^100 leaves it, so the 3 has no partner and the value is
// refused.
std::vector<DataRuleCase> const kCases = {
    {"code39_lower_case", kCode39, "abc", "0xFFD00kCode39InvalidEntry"},
    {"code39_symbols", kCode39, "A-1. $/+%", ""},
    // The carried encoder draws the stars itself and refuses them in the data.
    {"code39_star", kCode39, "*ABC*", "0xFFD00kCode39InvalidEntry"},
    {"code39_501", kCode39, std::string(501, 'A'), kMax},
    {"code39_500", kCode39, std::string(500, 'A'), ""},
    {"code39ext_lower_case", kCode39Ext, "Code 39 Extended!", ""},
    {"code39ext_ordinal_127", kCode39Ext, "abc^127", ""},
    {"code39ext_ordinal_128", kCode39Ext, "abc^128", "0xFFD00kOnlyASCIIEntry"},
    {"code39ext_not_ascii", kCode39Ext, "caf\xc3\xa9", "0xFFD00kOnlyASCIIEntry"},
    {"code39ext_short_caret", kCode39Ext, "^12A", kCaret},
    {"code39ext_one_character", kCode39Ext, "a", ""},
    {"code39ext_three_with_ordinals", kCode39Ext, "^097^098c", ""},
    {"code39ext_empty", kCode39Ext, "", "0xFFD00kEmptyDataEntry"},
    {"code93_caret_two_digits_letter", kCode93, "^12A", kCaret},
    {"code93_caret_three_digits", kCode93, "^065BC", ""},
    {"code93_caret_at_end", kCode93, "ABC^", kCaret},
    {"code93_lower_case", kCode93, "abc", "0xFFD00kCode93InvalidEntry"},
    // An ordinal names a character of the symbology.
    {"code93_ordinal_lower_case", kCode93, "^097", "0xFFD00kCode93InvalidEntry"},
    {"code93_ordinal_blank", kCode93, "A^032B", ""},
    {"code93ext_lower_case", kCode93Ext, "abc^033", ""},
    {"code93ext_caret_two_digits", kCode93Ext, "^33x", kCaret},
    {"code93ext_ordinal_300", kCode93Ext, "^300", "0xFFD00kOnlyASCIIEntry"},
    {"code128_default", kCode128, "^104^102ABCDE12345", ""},
    {"code128_no_start", kCode128, "ABCDE12345", "0xFFD00kCode128InvalidStartChars"},
    {"code128_start_later", kCode128, "A^104BC", "0xFFD00kCode128InvalidStartChars"},
    {"code128_setC_three_digits", kCode128, "^105123", "0xFFD00kCode128PairedDigitError"},
    {"code128_setC_four_digits", kCode128, "^1051234", ""},
    {"code128_switch_to_C_odd", kCode128, "^104AB^099123^100C", "0xFFD00kCode128PairedDigitError"},
    {"code128_setC_letter", kCode128, "^10512AB", "0xFFD00kCode128PairedDigitError"},
    {"code128_tab", kCode128, "^104AB\tC", "0xFFD00kCode128InvalidEntry"},
    {"code128_caret_two_digits", kCode128, "^104AB^12C", kCaret},
    {"code128opt_plain", kCode128Opt, "Hello, World 123", ""},
    {"code128opt_ordinal", kCode128Opt, "^065", ""},
    {"code128opt_ordinal_200", kCode128Opt, "^200", "0xFFD00kOnlyASCIIEntry"},
    {"hibc39_default", kHIBC39, "A123BJC5D6E71", ""},
    {"hibc39_lower_case", kHIBC39, "a123", "0xFFD00kCode39InvalidEntry"},
    {"hibc128_5000", kHIBC128, std::string(5000, 'A'), ""},
    {"hibc128_5001", kHIBC128, std::string(5001, 'A'), kMax},
    {"hibc128_lower_case", kHIBC128, "abc", "0xFFD00kHIBCInvalidEntry"},
    {"code128opt_501", kCode128Opt, std::string(501, 'A'), kMax},
    // The postal patterns.
    {"kix_empty", stvx::patternkey::kKix, "", "0xFFD00kKixEmptyEntry"},
    {"kix_lower_case", stvx::patternkey::kKix, "2500gg", "0xFFD00kRoyalMailInvalidEntry"},
    {"kix_address", stvx::patternkey::kKix, "2500GG30250", ""},
    {"royalmail_lower_case", stvx::patternkey::kRoyalMail, "sn34", "0xFFD00kRoyalMailInvalidEntry"},
    {"postnet_letters", stvx::patternkey::kPostnet, "1234A", "0xFFD00kAcceptsOnlyNumericErrorCode"},
    {"postnet_10_digits", stvx::patternkey::kPostnet, "1000000000", "0xFFD00kPostnetLengthError"},
    {"postnet_5_digits", stvx::patternkey::kPostnet, "12345", ""},
    {"onecode_20", stvx::patternkey::kOneCode, std::string(20, '0'), ""},
    {"onecode_21", stvx::patternkey::kOneCode, std::string(21, '0'), "0xFFD00kOneCodeLengthErrorStringKey"},
    {"onecode_30", stvx::patternkey::kOneCode, std::string(30, '0'), "0xFFD00kOneCodeLengthErrorStringKey"},
    {"onecode_31", stvx::patternkey::kOneCode, std::string(31, '0'), ""},
    {"onecode_32", stvx::patternkey::kOneCode, std::string(32, '0'), kMax},
    // The barcode identifier's second digit is 0 to 4.
    {"onecode_barcode_id_04", stvx::patternkey::kOneCode, "04234567094987654321", ""},
    {"onecode_barcode_id_05", stvx::patternkey::kOneCode, "05234567094987654321", "0xFFD00kOneCodeBarcodeIDError"},
    {"onecode_barcode_id_19", stvx::patternkey::kOneCode, "19234567094987654321", "0xFFD00kOneCodeBarcodeIDError"},
    // Empty data would draw only the characters the system adds.
    {"code39_empty", kCode39, "", "0xFFD00kEmptyDataEntry"},
    {"hibc39_empty", kHIBC39, "", "0xFFD00kEmptyDataEntry"},
    {"hibc128_empty", kHIBC128, "", "0xFFD00kEmptyDataEntry"},
    {"code128opt_empty", kCode128Opt, "", "0xFFD00kEmptyDataEntry"},
    {"royalmail_empty", stvx::patternkey::kRoyalMail, "", "0xFFD00kEmptyDataEntry"},
    {"japanpost_empty", stvx::patternkey::kJapanPost, "", "0xFFD00kEmptyDataEntry"},
    {"planet_10", stvx::patternkey::kPlanet, "1234567890", kMin},
    {"planet_11", stvx::patternkey::kPlanet, "12345678901", ""},
    {"planet_12", stvx::patternkey::kPlanet, "123456789012", "0xFFD00kPlanetLengthError"},
    {"planet_13", stvx::patternkey::kPlanet, "1234567890123", ""},
    {"planet_14", stvx::patternkey::kPlanet, "12345678901234", kMax},
    {"japanpost_20", stvx::patternkey::kJapanPost, "154-0023-1-3-2A-5040", ""},
    {"japanpost_21", stvx::patternkey::kJapanPost, "154-0023-1-3-2A-50400", kMax},
    {"japanpost_lower_case", stvx::patternkey::kJapanPost, "154-a", "0xFFD00kJapanPostInvalidEntry"},
    {"auspost_both_cases_blank_hash", stvx::patternkey::kAusPost, "6239987520aB 9#", ""},
    {"auspost_punctuation", stvx::patternkey::kAusPost, "5939987520A-B", "0xFFD00kAusPostInvalidEntry"},
    {"auspost_short_identifier", stvx::patternkey::kAusPost, "593998752", "0xFFD00kAusPostInvalidEntry"},
};

// Gives each row its own fixture object. The two plain TESTs below share the suite name but do not
// derive from this class, so they have no alerts_ and no parameter.
class TextDataRules : public ::testing::TestWithParam<DataRuleCase> {
 protected:
  // As a member it exists before the test body starts and outlives the pattern data created there.
  host::ScriptedAlerts alerts_;
};

TEST_P(TextDataRules, RefuseOrAccept) {
  DataRuleCase const& c = GetParam();
  TslMgrPatternData data = StorePattern(c.pattern);
  // Stops a pattern that came without parameters here, so that a refusal further down is due to
  // the value and not to a missing parameter 1.
  ASSERT_FALSE(data.m_Params.empty());
  PMString error;
  // Marked as not translatable because the value is barcode data, to be taken literally and not
  // looked up as a string key.
  ErrorCode const result = data.SetParam(1, PMString(c.value, PMString::kNotTranslatable), &error);
  // Looks at the first character only: an empty key means the value must be accepted. The pointer
  // is dereferenced unchecked, so a row may use "" but not null.
  if (!*c.refusedWith) {
    // Prints the refusal text, so a failing row shows which rule turned the value down.
    EXPECT_EQ(result, kSuccess) << error.GetUTF8String();
    return;
  }
  // The message is worth comparing only after a refusal, so any other result ends the case here.
  ASSERT_EQ(result, kFailure);
  // A value refused for the wrong reason fails as well: planet_12 and planet_14 are both refused,
  // but under different keys.
  EXPECT_TRUE(ShowsTheMessageOf(error, c.refusedWith));
}

// The row name becomes the last part of the test name, as in
// Rules/TextDataRules.RefuseOrAccept/planet_12. GoogleTest therefore needs names that are unique
// and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rules, TextDataRules, ::testing::ValuesIn(kCases),
                         [](auto const& info) { return std::string(info.param.name); });

TEST(TextDataRules, FIMOffersItsFourLettersAndNothingElse) {
  TslMgrPatternData data = StorePattern(stvx::patternkey::kFIM);
  // Has to be an ASSERT, since the next lines index entries 1 and 2 directly. These are positions
  // counted from 0, whereas the 1 given to SetParam is a parameter number.
  ASSERT_EQ(data.m_Params.size(), 3u);
  EXPECT_EQ(*data.m_Params[1].GetParamName(), PMString(stvx::paramkey::kInkSpread));
  EXPECT_EQ(*data.m_Params[2].GetParamName(), PMString(stvx::paramkey::kBarcodeColor));
  EXPECT_EQ(data.m_FileNameParams, std::vector<int32>{1});
  // No error string is passed, so only the result code counts here.
  for (char const* letter : {"A", "B", "C", "D"}) EXPECT_EQ(data.SetParam(1, PMString(letter), nullptr), kSuccess);
  // The letter just after the last one offered; any result other than success will do.
  EXPECT_NE(data.SetParam(1, PMString("E"), nullptr), kSuccess);
}

// How many parameters each pattern has, which one is its text size, and its
// bar-height default.
TEST(TextDataRules, ParameterListsOfThePatterns) {
  // The values expected of one pattern. fontSize is a parameter number, not a size in points, and
  // height is text because it is compared as text: "16.5" would not match "16.50".
  struct Shape {
    char const* pattern;
    size_t count;
    int fontSize;
    char const* height;
  };
  // The count does not settle the number of the text size: Postnet and Planet both have 14
  // parameters, yet it is 6 in the first and 7 in the second. Adding or moving a parameter in a
  // pattern means adjusting its row.
  for (Shape const& s : std::vector<Shape>{{kCode39, 16, 7, "100"},
                                           {kCode39Ext, 16, 7, "100"},
                                           {kCode93, 14, 6, "100"},
                                           {kCode93Ext, 14, 6, "100"},
                                           {kCode128, 13, 6, "100"},
                                           {kCode128Opt, 13, 6, "100"},
                                           {kHIBC39, 13, 6, "100"},
                                           {kHIBC128, 13, 6, "100"},
                                           {stvx::patternkey::kKix, 13, 6, "100"},
                                           {stvx::patternkey::kPostnet, 14, 6, "100"},
                                           {stvx::patternkey::kRoyalMail, 14, 6, "100"},
                                           {stvx::patternkey::kOneCode, 13, 6, "16.5"},
                                           {stvx::patternkey::kAusPost, 14, 7, "17.5"},
                                           {stvx::patternkey::kJapanPost, 14, 6, "100"},
                                           {stvx::patternkey::kPlanet, 14, 7, "12.5"}}) {
    // All patterns run inside one test, so the trace is what names the pattern in a failure.
    SCOPED_TRACE(s.pattern);
    TslMgrPatternData data = StorePattern(s.pattern);
    // A wrong count ends the whole test, so the patterns later in the list are not checked in that
    // run.
    ASSERT_EQ(data.m_Params.size(), s.count);
    EXPECT_EQ(*data.FindParam(s.fontSize)->GetParamName(), PMString(stvx::paramkey::kBarcodeFontSize));
    // The template refers to parameters by number, so it has to agree with the parameter list. For
    // Code 39 the text searched for is "/textsize ~!~7 "; the closing blank keeps 7 from matching
    // the start of a longer number such as 70.
    EXPECT_NE(data.m_Template.find("/textsize ~!~" + std::to_string(s.fontSize) + " "), std::string::npos);
    // Looked up by name, so the table needs no number for the height.
    TslMgrParamInfo const* height = data.FindParam(PMString(stvx::paramkey::kBarcodeHeight));
    ASSERT_NE(height, nullptr);
    // Nothing has been set on this data, so the current value is still the default.
    EXPECT_EQ(height->GetCurrentValue()->GetUTF8String(), s.height);
  }
}

struct NotationCase {
  char const* name;
  char const* data;
  char const* raw;  // null: refused
  // The readable characters alone, without start, shift, switch and FNC1 characters. Refused rows
  // leave it empty, and it is not compared for them.
  char const* text;
};

// GoogleTest finds this through the argument's namespace, so it must stay in the same one as
// NotationCase.
void PrintTo(NotationCase const& c, std::ostream* os) { *os << c.name; }

// Symbol characters: in sets A and B a character is its code less 32 (set A
// takes control characters as 64 and up); 98 shift, 99 code C, 100 code B
// (FNC4 in B), 101 code A (FNC4 in A), 102 FNC1; set C holds digit pairs.
std::vector<NotationCase> const kNotations = {
    {"startB_fnc1", "^104^102AB12", "^104^102^033^034^017^018", "AB12"},
    {"startC_pairs_then_B", "^1051234^100a", "^105^012^034^100^065", "1234a"},
    {"startC_ordinal_pair", "^105^099", "^105^099", "99"},
    {"startA_shift_to_B", "^103A^098bC", "^103^033^098^066^035", "AbC"},
    {"startB_switch_to_A", "^104a^101B", "^104^065^101^034", "aB"},
    {"startB_caret_as_ordinal", "^104^062", "^104^062", "^"},
    {"setA_lower_case", "^103a", nullptr, ""},
    {"setC_odd_digits", "^105123", nullptr, ""},
    {"setC_letter", "^105A", nullptr, ""},
    {"no_start", "AB", nullptr, ""},
    {"start_mid_data", "^104A^105", nullptr, ""},
    {"ordinal_beyond_stop", "^104^200", nullptr, ""},
    {"short_caret", "^104A^1", nullptr, ""},
    {"not_ascii", "^104caf\xc3\xa9", nullptr, ""},
};

class Code128Notation : public ::testing::TestWithParam<NotationCase> {};

// Traced for startA_shift_to_B: ^103 starts set A, A gives 65 - 32 = 33, ^098 passes through and
// puts only the next character in set B, b gives 98 - 32 = 66, and C, back in set A, gives 35. In
// set C the same number can mean something else: after ^105, ^099 is the digit pair 99 and not a
// switch.
TEST_P(Code128Notation, BecomesRawSymbolCharacters) {
  NotationCase const& c = GetParam();
  std::optional<mossgate::Code128Symbol> const symbol = mossgate::TranslateCode128Notation(c.data);
  if (!c.raw) {
    // The streamed part is evaluated only when the check fails, which is when symbol holds a value
    // to read.
    EXPECT_FALSE(symbol) << symbol->raw;
    return;
  }
  // Both comparisons below dereference symbol, so an unexpected refusal must stop here.
  ASSERT_TRUE(symbol);
  EXPECT_EQ(symbol->raw, c.raw);
  EXPECT_EQ(symbol->text, c.text);
}

INSTANTIATE_TEST_SUITE_P(Notation, Code128Notation, ::testing::ValuesIn(kNotations),
                         [](auto const& info) { return std::string(info.param.name); });

// Here the number is the character code itself, unlike in the Code 128 notation: ^065 is A, while
// as a symbol character in set B 65 stands for a.
TEST(OrdinalNotation, ResolvesThreeDigitOrdinalsOnly) {
  // Exactly three digits belong to a caret; the B and the " 1" around the ordinals are copied as
  // they are.
  EXPECT_EQ(mossgate::ResolveOrdinals("^065B^067 1"), "ABC 1");
  EXPECT_EQ(mossgate::ResolveOrdinals("no carets"), "no carets");
  EXPECT_EQ(mossgate::ResolveOrdinals("^040^041^092"), "()\\");
  // Has its three digits, but 256 is more than one byte can hold.
  EXPECT_FALSE(mossgate::ResolveOrdinals("^256"));
  // The data ends after two digits, so the ordinal is incomplete and the whole value is refused.
  EXPECT_FALSE(mossgate::ResolveOrdinals("AB^06"));
}

}  // namespace
}  // namespace linear_test
