// Data the retail patterns refuse: what their rules refuse when the value is
// set, and what only the library would find (a wrong check digit, a UPC-E
// outside number systems 0 and 1, a suffix the add-on cannot draw), which the
// modifier refuses before anything is written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "contracts/ITslMgrUtils.h"
#include "tests/linearbarcodes/LinearEnvironment.h"
#include "host/interp/Interpreter.h"
#include "host/objects/Application.h"
#include "host/ui/CAlert.h"
#include "linearbarcodes/StvxCatalogue.h"

namespace linear_test {
namespace {

// The case's own name, for the test name and for printing.
template <typename Info>
std::string CaseName(Info const& info) {
  return info.param.name;
}

struct RefusedValue {
  char const* name;
  char const* pattern;
  int n;
  char const* value;
  char const* errorKey;
};

std::vector<RefusedValue> const kRefusedValues = {
    {"EAN13_fourteen_digits", stvx::patternkey::kEAN13, 1, "59012341234570", "0xA9B00kEan13InvalidEntry"},
    {"EAN13_letter", stvx::patternkey::kEAN13, 1, "59012341234A", "0xA9B00kEan13InvalidEntry"},
    {"EAN13_newline_and_code", stvx::patternkey::kEAN13, 1, "590123412345\n) =", "0xA9B00kEan13InvalidEntry"},
    {"EAN13_three_digit_addon", stvx::patternkey::kEAN13, 1, "590123412345 123", "0xA9B00kEan13InvalidEntry"},
    {"EAN8_six_digits", stvx::patternkey::kEAN8, 1, "123456", "0xA9B00kEan8InvalidEntry"},
    {"EAN8_newline", stvx::patternkey::kEAN8, 1, "9651234\n", "0xA9B00kEan8InvalidEntry"},
    // Within UPC-E's character limits, but not 7 or 8 digits.
    {"UPCE_six_digits", stvx::patternkey::kUPCE, 1, "012345", "0xA9B00kUPCEInvalidEntry"},
    {"UPCA_one_digit_addon", stvx::patternkey::kUPCA, 1, "036000291452 1", "0xA9B00kUPCAInvalidEntry"},
    {"UPCA_newline_and_code", stvx::patternkey::kUPCA, 1, "03600029145\n)pop", "0xA9B00kUPCAInvalidEntry"},
    {"UPCA_suffix_one_digit", stvx::patternkey::kUPCA, 3, "1", "0xFFD00kInvalidSuffixStringKey"},
    {"EAN2_letter", stvx::patternkey::kEAN2, 1, "1a", "0xFFD00kAcceptsOnlyNumericErrorCode"},
    {"EAN5_newline", stvx::patternkey::kEAN5, 1, "1234\n", "0xFFD00kAcceptsOnlyNumericErrorCode"},
};

class RefusedByRule : public ::testing::TestWithParam<RefusedValue> {};

TEST_P(RefusedByRule, WithThePatternsMessageAndTheValueKept) {
  RefusedValue const& c = GetParam();
  TslMgrPatternData data = StorePattern(c.pattern);
  PMString const before = *data.FindParam(c.n)->GetCurrentValue();
  PMString error;
  EXPECT_NE(data.SetParam(c.n, PMString(c.value, PMString::kNotTranslatable), &error), kSuccess);
  EXPECT_EQ(error.GetUTF8String(), c.errorKey);
  EXPECT_EQ(*data.FindParam(c.n)->GetCurrentValue(), before);
}

INSTANTIATE_TEST_SUITE_P(Retail, RefusedByRule, ::testing::ValuesIn(kRefusedValues),
                         CaseName<::testing::TestParamInfo<RefusedValue>>);

void PrintTo(RefusedValue const& c, std::ostream* os) { *os << c.name; }

struct RefusedAtLink {
  char const* name;
  char const* pattern;
  int n;
  char const* value;
  char const* message;       // the error alert
  char const* valid;         // a value of the same shape that is drawn
  char const* libraryError;  // what the library says when the refused value is drawn anyway
};

void PrintTo(RefusedAtLink const& c, std::ostream* os) { *os << c.name; }

std::vector<RefusedAtLink> const kRefusedAtLink = {
    {"EAN13_wrong_check_digit", stvx::patternkey::kEAN13, 1, "5901234123458",
     "The check digit of 5901234123458 is wrong: it should be 7.", "5901234123457", "bwipp.ean13badCheckDigit"},
    {"EAN13_wrong_check_digit_with_addon", stvx::patternkey::kEAN13, 1, "5901234123450 12",
     "The check digit of 5901234123450 is wrong: it should be 7.", "5901234123457 12", "bwipp.ean13badCheckDigit"},
    {"EAN8_wrong_check_digit", stvx::patternkey::kEAN8, 1, "96512341",
     "The check digit of 96512341 is wrong: it should be 0.", "96512340", "bwipp.ean8badCheckDigit"},
    {"UPCA_wrong_check_digit", stvx::patternkey::kUPCA, 1, "036000291453",
     "The check digit of 036000291453 is wrong: it should be 2.", "036000291452", "bwipp.upcAbadCheckDigit"},
    {"UPCE_wrong_check_digit", stvx::patternkey::kUPCE, 1, "01234567",
     "The check digit of 01234567 is wrong: it should be 5.", "01234565", "bwipp.upcEbadCheckDigit"},
    {"UPCE_number_system_2", stvx::patternkey::kUPCE, 1, "2123456",
     "The UPC-E number 2123456 must begin with 0 or 1.", "0123456", "bwipp.upcEbadNumberSystem"},
    // The suffix rule finds two digits at the start of these; only 2 or 5 digits are an add-on.
    {"UPCA_suffix_three_digits", stvx::patternkey::kUPCA, 3, "123",
     "The suffix must be empty or have 2 or 5 digits.", nullptr, nullptr},
    {"UPCA_suffix_four_digits", stvx::patternkey::kUPCA, 3, "1234",
     "The suffix must be empty or have 2 or 5 digits.", nullptr, nullptr},
    {"UPCA_suffix_letter", stvx::patternkey::kUPCA, 3, "12a45", "The suffix must be empty or have 2 or 5 digits.",
     "12345", "bwipp.ean5badCharacter"},
};

class RefusedByModifier : public ::testing::TestWithParam<RefusedAtLink> {
 protected:
  host::ScriptedAlerts alerts_;
  harness::TempDir dir_;
};

TEST_P(RefusedByModifier, WithAClearMessageAndTheFrameLeftAsItWas) {
  RefusedAtLink const& c = GetParam();
  PMString const value(c.value, PMString::kNotTranslatable);
  TslMgrPatternData data = StorePattern(c.pattern);
  ASSERT_EQ(data.SetParam(c.n, value, nullptr), kSuccess);
  UIDRef const frame = NewFrame();
  EXPECT_NE(data.LinkData(frame, 0), kSuccess);
  EXPECT_EQ(FrameChildren(frame), 0);
  EXPECT_FALSE(data.IsLinkedToPattern());
  std::vector<std::string> errors;
  for (auto const& alert : alerts_.Alerts())
    if (alert.kind == host::AlertRecord::kError) errors.push_back(alert.message);
  EXPECT_THAT(errors, ::testing::ElementsAre(c.message));
  if (!c.libraryError) return;

  // The library agrees: the same value, written into a symbol finished for a
  // valid one, fails when it is drawn.
  TslMgrPatternData drawn = StorePattern(c.pattern);
  ASSERT_EQ(drawn.SetParam(c.n, PMString(c.valid, PMString::kNotTranslatable), nullptr), kSuccess);
  Utils<ITslMgrUtils> utils;
  ASSERT_TRUE(utils);
  ASSERT_EQ(utils->UtilsModifyPattern(&drawn, TestFrame(), 0), kSuccess);
  ASSERT_EQ(drawn.SetParam(c.n, value, nullptr), kSuccess);
  std::string const eps = WriteEPS(drawn, dir_, "unchecked");
  ASSERT_FALSE(eps.empty());
  host::InterpreterResult const run = host::Interpreter::Instance().RunEPS(eps);
  EXPECT_FALSE(run.ok);
  EXPECT_EQ(run.errorName, c.libraryError) << run.errorMessage;
}

INSTANTIATE_TEST_SUITE_P(Retail, RefusedByModifier, ::testing::ValuesIn(kRefusedAtLink),
                         CaseName<::testing::TestParamInfo<RefusedAtLink>>);

}  // namespace
}  // namespace linear_test
