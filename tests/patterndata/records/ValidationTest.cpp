/*
 * Checks two helpers of the core's private utilities, fetched through Utils and asserted present
 * before use. ValidateInput runs a value against a map of expressions, returns true for a refusal
 * and sets the message of the rule that failed; IsUsingOldColorFormat tells whether a colour is
 * stored as four bare whole numbers.
 */
#include <gtest/gtest.h>

#include "contracts/ITslMgrPrivateUtils.h"
#include "host/objects/Application.h"

namespace {

using Rules = TslMgrParamInfo::ValidationMap;

struct ValidationCase {
  const char* what;
  // Expression text to a pair: true means the value must match, false that it must not, and the
  // string is the message for a refusal. The map sorts by the text, which fixes the order of
  // trying.
  Rules rules;
  const char* value;
  bool refused;
  const char* message;  // the message after the call; "before" when untouched
};

const Rules kEan13{{"^\\d{12,13}$", {true, PMString("kEAN13")}}};

TEST(ValidateInput, RefusesWithTheFirstFailingRuleInTextOrder) {
  Utils<ITslMgrPrivateUtils> utils;
  ASSERT_TRUE(utils) << "the core plug-in puts its private utilities on the utils boss";
  const ValidationCase cases[] = {
        ValidationCase{"empty map accepts", {}, "anything", false, "before"},
        ValidationCase{"digit anywhere suffices", {{"\\d", {true, PMString("kDigit")}}}, "ab3cd", false, "before"},
        ValidationCase{"anchored run refuses letters", {{"^\\d+$", {true, PMString("kRun")}}}, "ab3cd", true, "kRun"},
        ValidationCase{"must-not-match refuses a letter", {{"\\D", {false, PMString("kNoLetters")}}}, "12a4", true,
                       "kNoLetters"},
        ValidationCase{"must-not-match accepts digits", {{"\\D", {false, PMString("kNoLetters")}}}, "1234", false,
                       "before"},
        ValidationCase{"must-not-match accepts empty", {{"\\D", {false, PMString("kNoLetters")}}}, "", false,
                       "before"},
        ValidationCase{"anchored run refuses empty", {{"^\\d+$", {true, PMString("kRun")}}}, "", true, "kRun"},
        // '[' (0x5B) sorts before '^' (0x5E), so "[a-z]" is tried first.
        ValidationCase{"order of the expression texts",
                       {{"^\\d+$", {true, PMString("kSecond")}}, {"[a-z]", {false, PMString("kFirst")}}}, "x", true,
                       "kFirst"},
        ValidationCase{"valid digits", kEan13, "5901234123457", false, "before"},
        ValidationCase{"anchors do not match at a line break", kEan13, "5901234123457\n) junk (", true, "kEAN13"},
        ValidationCase{"nor before a final line break", kEan13, "5901234123457\n", true, "kEAN13"},
        ValidationCase{"nor after a first line", kEan13, "junk\n5901234123457", true, "kEAN13"},
        ValidationCase{"a bad expression refuses with its message", {{"(", {false, PMString("kBad")}}}, "x", true,
                       "kBad"},
        ValidationCase{"a match too complex refuses with its message",
                       {{"(a*)*b", {false, PMString("kComplex")}}}, "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
                       "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", true, "kComplex"},
  };
  // The last two cases use must-not-match rules whose search ends in an error. They are refused
  // all the same, so a broken or too costly expression cannot let a value through.
  for (const ValidationCase& c : cases) {
    // A known starting text shows whether an accepted value left the message alone.
    PMString message("before", PMString::kNotTranslatable);
    EXPECT_EQ(utils->ValidateInput(c.rules, PMString(c.value), message), c.refused) << c.what;
    EXPECT_EQ(message.GetUTF8String(), c.message) << c.what;
  }
}

// White space around the four numbers is tolerated, but between them just one blank: "0  0 0 100"
// is not the old form, nor is a value with a fraction or an operator.
TEST(IsUsingOldColorFormat, RecognisesFourWholeNumbersOnly) {
  Utils<ITslMgrPrivateUtils> utils;
  ASSERT_TRUE(utils);
  struct {
    const char* value;
    bool old;
  } cases[] = {
      {"0 0 0 100", true},          {" \t0 10 20 30\n", true},  {"0 0 0 100 setcmykcolor", false},
      {"0 0 0.5 100", false},       {"0  0 0 100", false},      {"0 0 100", false},
      {"", false},
  };
  for (auto& c : cases) EXPECT_EQ(utils->IsUsingOldColorFormat(PMString(c.value)), c.old) << '"' << c.value << '"';
}

}  // namespace
