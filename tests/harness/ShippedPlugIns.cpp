// Linked into a test program: the shipped plug-ins, fresh folders and a
// document with a frame for the program's whole run.
#include "tests/harness/PlugInFixture.h"

namespace {

[[maybe_unused]] ::testing::Environment* const gEnvironment =
    ::testing::AddGlobalTestEnvironment(new harness::PlugInEnvironment);

}  // namespace
