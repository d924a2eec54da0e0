#pragma once
// Patterns of the running store on frames of the fixture's document: taking
// a pattern, setting its values, linking it into a frame and reading back the
// EPS it wrote.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "values/TslMgrPatternData.h"
#include "tests/harness/PlugInFixture.h"
#include "tests/harness/TempDir.h"
#include "host/model/UIDRef.h"

namespace harness {

// A copy of the store's pattern of that name key with its defaults (empty when unknown).
TslMgrPatternData StorePattern(char const* key);

// A new, empty rectangle frame in the environment's document.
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
std::string WriteEPS(TslMgrPatternData& data, TempDir const& dir, std::string const& name);

}  // namespace harness
