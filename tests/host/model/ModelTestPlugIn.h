#pragma once
// A plug-in built into the model tests: data on frames (with an older stored
// form that regenerates when read), a conversion provider, a command, an
// observer and a selection suite.
#include <string>

#include "host/commands/CmdUtils.h"
#include "host/model/FormatVersion.h"
#include "tests/harness/TestSupport.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/PlugIn.h"

constexpr PluginID kTestPluginID{0x7700};
constexpr PMIID IID_ITESTDATA{0x7701};
constexpr ImplementationID kTestDataImpl{0x7702};
constexpr ClassID kTestSetCmdBoss{0x7710};
constexpr ClassID kTestObserverBoss{0x7720};
constexpr PMIID IID_ITESTSUITE{0x7730};

class ITestData : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITESTDATA);
  virtual int32 GetValue() const = 0;
  virtual std::string GetText() const = 0;
  virtual void Set(int32 value, const std::string& text) = 0;
};

class ITestSuite : public IPMUnknown {
 public:
  DECLARE_IID(IID_ITESTSUITE);
  // The frames the suite acts on: the layout selection, or the story's first frame.
  virtual UIDList Targets() const = 0;
  virtual bool16 HasTargets() const = 0;
  // Sets the value on every target through the test command.
  virtual ErrorCode SetValue(int32 v) const = 0;
};

// Counts of what the test plug-in saw.
struct TestCounters {
  int reads = 0;       // records read
  int oldReads = 0;    // records of the older form (regenerated on reading)
  int updates = 0;
  int lazyUpdates = 0;
  ClassID lastChange;
  void* lastChanger = nullptr;
  // How records are written: 2 current, 1 the older record, 0 the form of format 1.0 (the value alone).
  int writeForm = 2;
};
TestCounters& Counters();

// Adds the plug-in to the application; `format` is its stored format version.
void LoadTestPlugIn(host::FormatVersion format);
// Sets a frame's value through the test command (negative values fail after
// changing the frame; nested: a lock command runs inside first).
ErrorCode SetValueCmd(const UIDList& frames, int32 value, bool nested = false);
int32 ValueOf(const UIDRef& frame);
// The test observer object (attached by the test).
IPMUnknown* TestObserver();

#include <gtest/gtest.h>

#include "host/objects/Application.h"

// A session with the test plug-in, in fresh cache and config folders.
class ModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Counters() = TestCounters{};
    LoadTestPlugIn({2, 0});
  }
  void TearDown() override { host::Application::Instance().Shutdown(); }
  harness::FreshFolders folders_;
};
