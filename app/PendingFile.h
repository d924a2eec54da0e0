#pragma once
// A file that is written beside its target under a name of its own (created
// exclusively, so parallel runs never share it) and takes the target's name
// only when committed; uncommitted, it is removed when the object goes (or
// when a terminating signal ends the run). A target that is a symbolic link
// is written through: the file takes the link's target's name.
#include <filesystem>
#include <string>

#include "host/base/HostResult.h"

namespace tessaly {

class PendingFile {
 public:
  explicit PendingFile(const std::filesystem::path& target);
  ~PendingFile();
  PendingFile(const PendingFile&) = delete;
  PendingFile& operator=(const PendingFile&) = delete;

  // A failure with the reason when no file could be made beside the target.
  const HostResult& Made() const { return made_; }
  const std::filesystem::path& path() const { return path_; }
  // Writes the bytes as the file's whole content; fails with the reason on
  // any write error.
  HostResult Write(const std::string& bytes);
  // Gives the file the target's name; fails with the reason otherwise.
  HostResult Commit();

 private:
  std::filesystem::path target_, path_;
  HostResult made_;
  bool committed_ = false;
  int cleanUp_ = 0;
};

}  // namespace tessaly
