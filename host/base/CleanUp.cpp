#include "host/base/CleanUp.h"

#include <signal.h>
#include <sys/wait.h>

#include <map>
#include <mutex>
#include <system_error>

namespace host {

namespace {

struct Kept {
  std::filesystem::path path;
  pid_t pid = 0;
};

struct Registry {
  std::mutex mutex;
  std::map<int, Kept> kept;
  int next = 0;
};

Registry& TheRegistry() {
  // Never destroyed: the signal handling may still reach it while statics go.
  static Registry* registry = new Registry;
  return *registry;
}

int Keep(Kept k) {
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  int const token = ++r.next;
  r.kept.emplace(token, std::move(k));
  return token;
}

}  // namespace

int KeepForCleanUp(const std::filesystem::path& path) {
  if (path.empty()) return 0;
  return Keep(Kept{path, 0});
}

int KeepProcessForCleanUp(pid_t pid) {
  if (pid <= 0) return 0;
  return Keep(Kept{{}, pid});
}

void DropFromCleanUp(int token) {
  if (token == 0) return;
  Registry& r = TheRegistry();
  std::lock_guard<std::mutex> lock(r.mutex);
  r.kept.erase(token);
}

void CleanUpNow() {
  Registry& r = TheRegistry();
  // Kept locked for good: the run is about to end, and a thread that would
  // start a new interpreter or keep a new file meanwhile waits instead.
  r.mutex.lock();
  // Processes first: they may still be writing into the folders.
  for (auto& [token, k] : r.kept)
    if (k.pid > 0 && kill(k.pid, SIGKILL) == 0) waitpid(k.pid, nullptr, 0);
  for (auto& [token, k] : r.kept) {
    if (k.path.empty()) continue;
    std::error_code ec;
    std::filesystem::remove_all(k.path, ec);
  }
  r.kept.clear();
}

}  // namespace host
