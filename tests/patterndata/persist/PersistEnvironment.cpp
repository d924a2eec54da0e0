// The host with the core and the fake providers (the harness's fixture),
// started once for the whole test program.
#include "tests/patterndata/persist/PersistEnvironment.h"
#include "tests/harness/PlugInFixture.h"

namespace {

[[maybe_unused]] ::testing::Environment* const gEnv =
    ::testing::AddGlobalTestEnvironment(new harness::PlugInEnvironment({PERSIST_PLUGIN_DIR}));

}  // namespace
