#pragma once
// What the two-dimensional tests share: the harness's fixture (the shipped
// plug-ins for the whole program) and its pattern helpers.
#include "tests/harness/Harness.h"
#include "tests/harness/PatternHelpers.h"

namespace barcodes2d_test {

using namespace harness;

}  // namespace barcodes2d_test
