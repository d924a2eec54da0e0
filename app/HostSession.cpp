#include "app/HostSession.h"

#include <unistd.h>

#include <cstdlib>

#include "host/fonts/FontCatalog.h"
#include "host/objects/Application.h"

namespace tessaly {

std::filesystem::path ExecutableDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path() : exe.parent_path();
}

HostSession::HostSession() {
  auto root = ExecutableDir().parent_path();
  const char* dir = std::getenv("TESSALY_PLUGIN_DIR");
  auto& app = host::Application::Instance();
  app.LoadPlugIns(dir && *dir ? std::filesystem::path(dir) : root / "plugins", root / "resources");
  app.Startup();
}

HostSession::~HostSession() {
  // A run that drew has the interpreter at hand: its answer about the fonts is
  // kept now, so the next start lists them without asking.
  host::FontCatalog::Instance().CompleteWhileInterpreterRuns();
  host::Application::Instance().Shutdown();
}

}  // namespace tessaly
