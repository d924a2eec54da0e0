// Opening a web page: xdg-open as a direct child, reaped in the background so
// that a browser left running never blocks the application.
#include "host/ui/URLOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>

#include <thread>

extern char** environ;

namespace host::ui {
namespace {
BrowserOpenings*& Recorder() {
  static BrowserOpenings* current = nullptr;
  return current;
}
}  // namespace

BrowserOpenings::BrowserOpenings() : previous_(Recorder()) { Recorder() = this; }
BrowserOpenings::~BrowserOpenings() { Recorder() = previous_; }

ErrorCode OpenInBrowser(const std::string& address) {
  if (BrowserOpenings* recorder = Recorder()) {
    recorder->Record(address);
    return kSuccess;
  }
  std::string program = "xdg-open", argument = address;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp reports a program that cannot be found or started.
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return kFailure;
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return kSuccess;
}

}  // namespace host::ui
