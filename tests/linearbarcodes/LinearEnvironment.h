#pragma once
// The linear barcode plug-in under test: the real core and OrvaneStavix
// loaded from the plug-in folder, and frames of a real document to link the
// store's patterns into.
#include <map>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "TslMgrPatternData.h"
#include "harness/Harness.h"
#include "host/base/PMString.h"
#include "host/model/UIDRef.h"

namespace linear_test {

// A copy of the store's pattern of that name key with its defaults (empty when unknown).
TslMgrPatternData StorePattern(char const* key);

// A frame of the test document for modifiers that only need its database.
UIDRef TestFrame();
// A new, empty rectangle frame in the test document.
UIDRef NewFrame();
// How many items the frame holds (its placed graphic, once linked).
int32 FrameChildren(UIDRef const& frame);
// The EPS embedded as the frame's artwork; empty when it has none.
std::string EmbeddedEPS(UIDRef const& frame);

// Whether the EPS draws something, and nothing beyond its box by more than
// slack points; the failure says where.
::testing::AssertionResult DrawsInsideItsBox(std::string const& eps, double slack);

// Sets each parameter n to its value through the record's checks; the
// failure names the first value refused and why.
::testing::AssertionResult SetValues(TslMgrPatternData& data, std::map<int, std::string> const& values);

// Sets the values, links the pattern into a new frame and gives the EPS
// embedded there; the failure says which step failed.
::testing::AssertionResult LinksIntoANewFrame(TslMgrPatternData& data, std::map<int, std::string> const& values,
                                              std::string* eps);

// What every barcode pattern keeps: parameter n at position n, the data
// first as text, the colour last with its default, the data in the EPS file
// name, and defaults that pass their own limits and rules.
void ExpectBarcodeConventions(TslMgrPatternData const& p);

// The EPS text written for a finished pattern (empty when writing failed).
std::string WriteEPS(TslMgrPatternData& data, harness::TempDir const& dir, std::string const& name);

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
