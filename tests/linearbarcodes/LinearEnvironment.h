#pragma once
// What the linear barcode tests share beside the harness's fixture (the real
// core and the shipped plug-ins, for the whole program) and its pattern
// helpers: bars counted, data rule cases and the base's message keys.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "tests/harness/Harness.h"
#include "tests/harness/PatternHelpers.h"
#include "host/base/PMString.h"

namespace linear_test {

using namespace harness;

// The bars an EPS strokes (-1 when it does not run): the renderer draws
// each bar as one stroked line.
int StrokedBars(std::string const& eps);

// A data value set through the record, as the panel, a preset or a script
// sets it: refused with the message of its key, or accepted.
struct DataRuleCase {
  char const* name;
  char const* pattern;
  std::string value;
  char const* refusedWith;  // the error key, or "" when accepted
};
inline void PrintTo(DataRuleCase const& c, std::ostream* os) { *os << c.name; }

// The message keys that the base's rules share.
inline constexpr char kCaret[] = "0xA9B00kCaretRequiresDigitsError";
inline constexpr char kMax[] = "0xA9B00kMaxCharactersErrorKey";
inline constexpr char kMin[] = "0xA9B00kMinCharactersErrorKey";

// The refusal's message as shown matches the key's text up to its first ^
// parameter (the character-count messages carry the count and the
// parameter's name there).
::testing::AssertionResult ShowsTheMessageOf(PMString error, char const* key);

}  // namespace linear_test
