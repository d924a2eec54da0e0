#include "patterndata/RunCacheFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "host/base/CleanUp.h"
#include "host/place/FileUtils.h"

namespace mossgate {

namespace {

class RunFolder {
 public:
  ~RunFolder() { Drop(); }

  bool Get(IDFile* folder) {
    IDFile root;
    if (!FileUtils::GetAppLocalCachedDataFolder(&root) || !FileUtils::IsDirectory(root)) return false;
    std::error_code ec;
    // The cache folder may change (its variable set anew): a folder in the new one.
    if (path_.empty() || path_.parent_path() != root || !std::filesystem::is_directory(path_, ec)) {
      Drop();
      std::string name = (root / "run-XXXXXX").string();
      std::vector<char> buf(name.begin(), name.end());
      buf.push_back('\0');
      if (!mkdtemp(buf.data())) return false;
      path_ = buf.data();
      cleanUp_ = host::KeepForCleanUp(path_);
    }
    *folder = path_;
    return true;
  }

 private:
  void Drop() {
    if (path_.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
    path_.clear();
    host::DropFromCleanUp(cleanUp_);
    cleanUp_ = 0;
  }
  std::filesystem::path path_;
  int cleanUp_ = 0;  // removed also when a signal ends the run
};

RunFolder& ThisRun() {
  static RunFolder folder;
  return folder;
}

}  // namespace

bool RunCacheFolder(IDFile* folder) { return ThisRun().Get(folder); }

}  // namespace mossgate
