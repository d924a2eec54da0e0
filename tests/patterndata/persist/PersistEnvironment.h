#pragma once
// The host with the core and the fake providers, started once for the whole
// test program, and a count of the largest single allocation made while a
// guard is alive.
#include "tests/harness/AllocationWatch.h"

namespace persist_test {

using harness::AllocationWatch;

}  // namespace persist_test
