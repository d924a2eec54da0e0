/*
 * Makes an empty file in the target's own folder, so the final rename stays within that folder and
 * replaces the target in one step. When the constructor fails, path_ stays empty, and Write and
 * Commit then hand back the failure kept in made_. A caller writes first and commits last; until
 * then the old target is untouched.
 */
#include "app/PendingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "host/base/CleanUp.h"
#include "host/place/FileUtils.h"

namespace tessaly {

PendingFile::PendingFile(const std::filesystem::path& target) : target_(target) {
  // A symbolic link stays a link: the file takes its target's name.
  made_ = FileUtils::WriteTarget(target, &target_);
  if (!made_) return;
  std::filesystem::path dir = target_.parent_path();
  // "out/a.eps" gives "out/.a.eps.tessaly-XXXXXX"; a bare "a.eps" has no parent, so "." stands in.
  std::string name = (dir.empty() ? std::filesystem::path(".") : dir) / ("." + target_.filename().string() + ".tessaly-XXXXXX");
  // mkstemp overwrites the X's in place, so it needs a writable, null-terminated buffer.
  std::vector<char> buf(name.begin(), name.end());
  buf.push_back('\0');
  int fd = mkstemp(buf.data());
  if (fd < 0) {
    made_ = HostResult::Failure("cannot write " + target.string() + ": " + std::strerror(errno));
    return;
  }
  // mkstemp makes the file private; the result gets the usual mode.
  mode_t const mask = umask(0);
  // The mask can only be read by setting it, so this puts it back; 022 gives mode 0644.
  umask(mask);
  fchmod(fd, 0666 & ~mask);
  close(fd);
  path_ = buf.data();
  cleanUp_ = host::KeepForCleanUp(path_);
}

PendingFile::~PendingFile() {
  host::DropFromCleanUp(cleanUp_);
  if (committed_ || path_.empty()) return;
  std::error_code ec;
  std::filesystem::remove(path_, ec);
}

HostResult PendingFile::Write(const std::string& bytes) {
  auto fail = [&](int error) { return HostResult::Failure("cannot write " + target_.string() + ": " + std::strerror(error)); };
  if (path_.empty()) return made_;
  int fd = open(path_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  if (fd < 0) return fail(errno);
  // Cleared so that an older error is not taken for this write's, and saved below before close can
  // change it.
  errno = 0;
  bool const written = FileUtils::WriteWhole(fd, bytes.data(), bytes.size());
  int const writeError = errno;
  if (close(fd) != 0) return fail(errno);
  // A write that falls short without an error is a full disk.
  if (!written) return fail(writeError ? writeError : ENOSPC);
  return {};
}

HostResult PendingFile::Commit() {
  if (path_.empty()) return made_;
  std::error_code ec;
  std::filesystem::rename(path_, target_, ec);
  if (ec) return HostResult::Failure("cannot write " + target_.string() + ": " + ec.message());
  committed_ = true;
  return {};
}

}  // namespace tessaly
