/*
 * Starts and stops the host for both kinds of fixture; the environment also keeps its document and
 * frame in two globals, which the free functions below hand out.
 */
#include "tests/harness/PlugInFixture.h"

#include "tests/harness/TestSupport.h"
#include "host/base/ErrorUtils.h"
#include "host/model/Documents.h"
#include "host/objects/Application.h"

namespace harness {

namespace {

UIDRef gDocument, gFrame;

}  // namespace

UIDRef StartHost(PlugInSet const& set) {
  auto& app = host::Application::Instance();
  app.LoadPlugIns(set.folder.empty() ? TESSALY_PLUGIN_DIR : set.folder, TESSALY_RESOURCE_DIR);
  for (PlugIn* plugin : set.linked) app.AddPlugIn(plugin);
  app.LoadPending();
  if (set.startUp) app.Startup();
  return host::test::NewDocument();
}

void StopHost() {
  ErrorUtils::PMSetGlobalErrorCode(kSuccess);
  host::CloseAllDocuments();
  host::Application::Instance().Shutdown();
}

void PlugInEnvironment::SetUp() {
  // The folders come first, since making them sets the environment variables that the host should
  // find when it starts.
  folders_.emplace();
  gDocument = StartHost(set_);
  gFrame = host::test::AddRectangleFrame(gDocument, PMRect(0, 0, 200, 100));
}

void PlugInEnvironment::TearDown() {
  StopHost();
  gDocument = gFrame = UIDRef::gNull;
  // Removed only after the host has shut down, so it never runs without them.
  folders_.reset();
}

UIDRef TestDocument() { return gDocument; }
UIDRef TestFrame() { return gFrame; }

}  // namespace harness
