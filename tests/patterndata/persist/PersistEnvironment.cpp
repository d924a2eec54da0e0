#include "PersistEnvironment.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/objects/Application.h"

namespace {

std::filesystem::path gRoot;

class PersistEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    gRoot = std::filesystem::temp_directory_path() / ("tessaly-persist-" + std::to_string(::getpid()));
    std::filesystem::remove_all(gRoot);
    std::filesystem::create_directories(gRoot / "cache");
    std::filesystem::create_directories(gRoot / "config");
    ::setenv("TESSALY_CACHE_DIR", (gRoot / "cache").c_str(), 1);
    ::setenv("TESSALY_CONFIG_DIR", (gRoot / "config").c_str(), 1);
    host::Application::Instance().LoadPlugIns(PERSIST_PLUGIN_DIR, TESSALY_RESOURCE_DIR);
    host::Application::Instance().Startup();
  }
  void TearDown() override {
    host::Application::Instance().Shutdown();
    std::filesystem::remove_all(gRoot);
  }
};

[[maybe_unused]] ::testing::Environment* const gEnv = ::testing::AddGlobalTestEnvironment(new PersistEnvironment);

}  // namespace
