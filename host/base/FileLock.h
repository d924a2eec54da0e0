#pragma once
// An exclusive lock on a file for the whole of a change to it (open, edit,
// save), between processes: held on a lock file beside it, ".<name>.lock",
// which the holder removes when it lets go. The file is the one a write to
// the path would replace (a symbolic link's target), so runs that reach one
// document through different names still take turns.
#include <filesystem>
#include <string>

#include "host/base/HostAPI.h"
#include "host/base/HostResult.h"

namespace host {

class HOST_API FileLock {
 public:
  FileLock() = default;
  ~FileLock() { Release(); }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  // Waits up to waitSeconds for the lock; fails with the reason when it is
  // not had by then or no lock file can be made beside the file.
  HostResult Acquire(const std::filesystem::path& file, double waitSeconds);
  void Release();
  bool Held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
  int cleanUp_ = 0;
  std::filesystem::path lockFile_;
};

}  // namespace host
