#include "host/base/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include "host/base/FileNames.h"
#include "host/base/CleanUp.h"

namespace host {

HostResult FileLock::Acquire(const std::filesystem::path& file, double waitSeconds) {
  Release();
  auto say = [](const std::string& text) { return HostResult::Failure(text); };
  IDFile target;
  if (HostResult found = FileUtils::WriteTarget(file, &target); !found) return found;
  std::filesystem::path dir = target.parent_path();
  std::filesystem::path lockFile = (dir.empty() ? std::filesystem::path(".") : dir) / ("." + target.filename().string() + ".lock");
  auto const deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(waitSeconds);
  for (;;) {
    int fd = open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return say("cannot lock " + file.string() + ": " + std::strerror(errno));
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
      // The holder before us removes the lock file as it lets go: ours counts
      // only while it is still the one under that name.
      struct stat held {}, named {};
      if (fstat(fd, &held) == 0 && stat(lockFile.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
          held.st_ino == named.st_ino) {
        fd_ = fd;
        lockFile_ = lockFile;
        cleanUp_ = KeepForCleanUp(lockFile);
        return {};
      }
    } else if (errno != EWOULDBLOCK && errno != EINTR) {
      int const e = errno;
      close(fd);
      return say("cannot lock " + file.string() + ": " + std::strerror(e));
    }
    close(fd);
    if (std::chrono::steady_clock::now() >= deadline) {
      long long const waited = std::llround(waitSeconds);
      return say(file.string() + " is in use by another run (waited " + std::to_string(waited) + " s for it)");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

void FileLock::Release() {
  if (fd_ < 0) return;
  // Removed while still held, so no one can take a lock on a name that is going.
  unlink(lockFile_.c_str());
  close(fd_);
  fd_ = -1;
  DropFromCleanUp(cleanUp_);
  cleanUp_ = 0;
  lockFile_.clear();
}

}  // namespace host
