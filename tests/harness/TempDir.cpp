/*
 * Makes a uniquely named folder for a test, deletes it afterwards, and can point the application's
 * folder variables into it.
 */
#include "tests/harness/TempDir.h"

#include <stdlib.h>

#include <vector>

namespace harness {

TempDir::TempDir() {
  std::string templ = (std::filesystem::temp_directory_path() / "tessaly-test-XXXXXX").string();
  std::vector<char> buf(templ.begin(), templ.end());
  buf.push_back('\0');
  // mkdtemp overwrites the X's in place, hence the writable, null-terminated buffer; on failure
  // path_ stays empty and the destructor removes nothing.
  if (mkdtemp(buf.data())) path_ = buf.data();
}

TempDir::~TempDir() {
  std::error_code ec;
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

void UseFreshFolders(const TempDir& dir) {
  std::filesystem::create_directories(dir / "cache");
  std::filesystem::create_directories(dir / "config");
  setenv("TESSALY_CACHE_DIR", (dir / "cache").c_str(), 1);
  setenv("TESSALY_CONFIG_DIR", (dir / "config").c_str(), 1);
}

}  // namespace harness
