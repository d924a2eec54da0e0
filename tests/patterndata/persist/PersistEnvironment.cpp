#include "PersistEnvironment.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "host/objects/Application.h"

namespace {

std::atomic<bool> gWatching{false};
std::atomic<std::size_t> gLargest{0};

void* Allocate(std::size_t size) {
  if (gWatching.load(std::memory_order_relaxed) && size > gLargest.load(std::memory_order_relaxed))
    gLargest.store(size, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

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

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace persist_test {

AllocationWatch::AllocationWatch() {
  gLargest = 0;
  gWatching = true;
}
AllocationWatch::~AllocationWatch() { gWatching = false; }
std::size_t AllocationWatch::Largest() const { return gLargest; }

}  // namespace persist_test
