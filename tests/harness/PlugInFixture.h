#pragma once
// The one fixture for tests on the running host: a plug-in set loaded, fresh
// cache and config folders, and a new document (with a frame for the whole
// program). Either for the whole test program (PlugInEnvironment) or afresh
// for each test (PlugInTest).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/harness/TempDir.h"
#include "host/model/UIDRef.h"
#include "host/objects/PlugIn.h"

namespace harness {

// The plug-ins a test runs with.
struct PlugInSet {
  PlugInSet(std::string folder = {}, std::vector<PlugIn*> linked = {}, bool startUp = true)
      : folder(std::move(folder)), linked(std::move(linked)), startUp(startUp) {}
  std::string folder;           // a folder of plug-in libraries; empty for the shipped deliverables
  std::vector<PlugIn*> linked;  // plug-ins of the test program itself, loaded after the folder's
  bool startUp;                 // false: loaded and registered only, no start-up services run
};

// Loads the set and returns a new document.
UIDRef StartHost(PlugInSet const& set);
// Clears the global error code, closes every document and shuts the host down.
void StopHost();

// The set from the first test of the program to its last, with one document
// and an empty 200 by 100 point frame in it.
class PlugInEnvironment : public ::testing::Environment {
 public:
  explicit PlugInEnvironment(PlugInSet set = {}) : set_(std::move(set)) {}
  void SetUp() override;
  void TearDown() override;

 private:
  PlugInSet set_;
  std::optional<FreshFolders> folders_;
};

// The running environment's document and frame.
UIDRef TestDocument();
UIDRef TestFrame();

// The set started afresh for each test, with new folders and a new document.
class PlugInTest : public ::testing::Test {
 protected:
  explicit PlugInTest(PlugInSet set = {}) : set_(std::move(set)) {}
  void SetUp() override { doc_ = StartHost(set_); }
  void TearDown() override { StopHost(); }

  FreshFolders folders_;
  UIDRef doc_;

 private:
  PlugInSet set_;
};

}  // namespace harness
