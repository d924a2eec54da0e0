#pragma once
// The linear barcode plug-in under test: the real core and OrvaneStavix
// loaded from the plug-in folder, a real document with a frame, and the
// steps linking takes to turn a stored pattern into an EPS file.
#include <string>

#include "BarFixedWidthModifier.h"
#include "TslMgrPatternData.h"
#include "harness/Harness.h"
#include "host/model/UIDRef.h"

namespace linear_test {

// A copy of the store's pattern of that name key with its defaults (empty when unknown).
TslMgrPatternData StorePattern(char const* key);

// A fixed-width modifier that measures the symbol with the host's interpreter
// (the way the host measures a placed graphic: trial box 1000 by 1000,
// origin at 400, 400), for symbols whose box comes from the measured drawing
// while measuring placed graphics is not available on the real path.
class InterpreterMeasuredModifier : public BarFixedWidthModifier {
 protected:
  ErrorCode MeasurePatternBounds(TslMgrPatternData& copy, PMRect* bounds) override;
};

// A real document with one rectangle frame; the frame of every generation.
UIDRef TestFrame();

// The EPS text written for a finished pattern (empty when writing failed).
std::string WriteEPS(TslMgrPatternData& data, harness::TempDir const& dir, std::string const& name);

}  // namespace linear_test
