#pragma once
// The one way tests make temporary folders.
#include <filesystem>
#include <string>

namespace harness {

// A fresh temporary folder, removed with everything in it when it goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// Points TESSALY_CACHE_DIR and TESSALY_CONFIG_DIR at fresh folders inside dir.
void UseFreshFolders(const TempDir& dir);

// A temporary folder that the application's cache and config folders point
// into (its "cache" and "config") from its making on.
class FreshFolders : public TempDir {
 public:
  FreshFolders() { UseFreshFolders(*this); }
};

}  // namespace harness
