// The values the two-dimensional patterns take and refuse, with the message
// of the refusal.
#include <gtest/gtest.h>

#include <ostream>

#include "LinearEnvironment.h"
#include "Stvx2DCatalogue.h"
#include "host/ui/CAlert.h"

namespace linear_test {
namespace {

struct RuleCase {
  char const* name;
  char const* pattern;
  int param;
  std::string value;
  char const* error;  // nullptr: taken; "": refused by the record's limits or choices
};

void PrintTo(RuleCase const& c, std::ostream* os) { *os << c.name; }

using namespace stvx2d;
constexpr char kVersion[] = "0x145A00kInvalidVersionErrorKey";
constexpr char kLevel[] = "0x145A00kInvalidQRErrorLevelKey";
constexpr char kMode[] = "0x145A00kInvalidModeErrorKey";
constexpr char kMicroRowsColumns[] = "0x145A00kInvalPDFRowsColsErrorKey";
constexpr char kRowsColumns[] = "0x145A00kInvalRowsColsErrorKey";
constexpr char kCaret[] = "0xA9B00kCaretRequiresDigitsError";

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
};

class PatternRules : public ::testing::TestWithParam<RuleCase> {
 protected:
  host::ScriptedAlerts alerts_;
};

TEST_P(PatternRules, TakeOrRefuseTheValue) {
  RuleCase const& c = GetParam();
  TslMgrPatternData data = StorePattern(c.pattern);
  ASSERT_FALSE(data.m_Params.empty());
  PMString const before = *data.FindParam(c.param)->GetCurrentValue();
  PMString error;
  PMString const value = c.pattern == std::string(kCodeOne) && c.param == 2 ? PMString(c.value)
                                                                            : PMString(c.value, PMString::kNotTranslatable);
  ErrorCode const result = data.SetParam(c.param, value, &error);
  if (!c.error) {
    EXPECT_EQ(result, kSuccess) << error.GetUTF8String();
    return;
  }
  EXPECT_NE(result, kSuccess);
  EXPECT_EQ(*data.FindParam(c.param)->GetCurrentValue(), before);
  if (*c.error) {
    EXPECT_EQ(error.GetUTF8String(), c.error);
  }
}

INSTANTIATE_TEST_SUITE_P(Values, PatternRules, ::testing::ValuesIn(kRules),
                         [](auto const& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace linear_test
