/*
 * Starts the host once for the whole test program, with the plug-ins loaded and one document
 * holding a rectangle frame. The helpers depend on that state: StorePattern copies a pattern out
 * of the session's store, and WriteEPS writes one out against the shared frame and reads the file
 * back. MeasurePatternBounds builds on WriteEPS, drawing a trial copy and measuring it with the
 * interpreter.
 */
#include "LinearEnvironment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "ITslMgrDataAccessor.h"
#include "host/interp/Interpreter.h"
#include "host/model/TestSupport.h"
#include "host/objects/Application.h"
#include "host/objects/InterfacePtr.h"

namespace linear_test {

namespace {

harness::TempDir* gFolders = nullptr;
UIDRef gFrame;

class Environment : public ::testing::Environment {
 public:
  void SetUp() override {
    gFolders = new harness::TempDir;
    harness::UseFreshFolders(*gFolders);
    auto& app = host::Application::Instance();
    app.LoadPlugIns(TESSALY_PLUGIN_DIR, TESSALY_RESOURCE_DIR);
    app.Startup();
    UIDRef const doc = host::test::NewDocument();
    gFrame = host::test::AddRectangleFrame(doc, PMRect(0, 0, 200, 100));
  }
  void TearDown() override {
    host::Application::Instance().Shutdown();
    // The folders go last, after the application that uses them has shut down.
    delete gFolders;
  }
};

// Initialised before main runs, which registers the environment in time. GoogleTest owns the
// object and deletes it.
[[maybe_unused]] ::testing::Environment* const gEnvironment = ::testing::AddGlobalTestEnvironment(new Environment);

std::string ReadFile(std::filesystem::path const& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TslMgrPatternData StorePattern(char const* key) {
  InterfacePtr<ITslMgrDataAccessor> accessor(GetExecutionContextSession(), IID_ITSLMGRDATAACCESSOR);
  TslMgrPatternData const* pattern = accessor ? accessor->GetPattern(PMString(key)) : nullptr;
  return pattern ? *pattern : TslMgrPatternData();
}

UIDRef TestFrame() { return gFrame; }

std::string WriteEPS(TslMgrPatternData& data, harness::TempDir const& dir, std::string const& name) {
  data.m_File = dir / (name + ".eps");
  if (data.writePostscriptToFile(TestFrame()) != kSuccess) return "";
  return ReadFile(data.m_File);
}

ErrorCode InterpreterMeasuredModifier::MeasurePatternBounds(TslMgrPatternData& copy, PMRect* bounds) {
  std::string const saved = copy.m_WorkingText;
  PMReal const width = *copy.GetWidth(), height = *copy.GetHeight();
  copy.SetWidth(1000);
  copy.SetHeight(1000);
  copy.ReplaceInTemplate("translateXplaceholder", PMString("400", PMString::kNotTranslatable), 0);
  copy.ReplaceInTemplate("translateYplaceholder", PMString("400", PMString::kNotTranslatable), 0);

  harness::TempDir dir;
  std::string const eps = WriteEPS(copy, dir, "trial");
  // Text and size are put back before the failure check, so both outcomes restore them.
  copy.m_WorkingText = saved;
  copy.SetWidth(width);
  copy.SetHeight(height);
  if (eps.empty()) return kFailure;

  PMRect drawn;
  bool empty = true;
  if (!host::Interpreter::Instance().MeasureEPS(eps, &drawn, &empty) || empty) return kFailure;
  bounds->left = drawn.left - 400;
  bounds->right = drawn.right - 400;
  // The origin is 400 up from the bottom of a 1000-high box, and y is measured downwards here, so
  // it lies at 1000 - 400 = 600. A drawing from 500 to 600 gives -100 to 0.
  bounds->top = drawn.top - 600;
  bounds->bottom = drawn.bottom - 600;
  // A drawing that starts right of the origin, say at 405, gets left 0 instead of 5, so the gap
  // stays in the box; a negative left is kept.
  if (bounds->left > 1e-8) bounds->left = 0;
  return kSuccess;
}

}  // namespace linear_test
