// Files on disk: the cache folder, path helpers, file streams, URIs and the
// file object.
#include <cstdlib>

#include "host/place/FileUtils.h"
#include "host/place/IFileObject.h"
#include "host/place/StreamUtil.h"
#include "host/place/URI.h"
#include "host/place/PlaceClasses.h"
#include "host/objects/CPMUnknown.h"
#include "host/objects/HostIDs.h"
#include "host/objects/ObjectModel.h"

namespace fs = std::filesystem;

namespace FileUtils {

namespace {
// The first variable that is set and not empty wins; one set to "" counts as unset.
// TESSALY_CACHE_DIR is taken as it is, the others get a subfolder: HOME=/home/u gives
// /home/u/.cache/tessaly. With none of them the result is relative to the working directory.
fs::path CacheRoot() {
  if (const char* d = std::getenv("TESSALY_CACHE_DIR"); d && *d) return d;
  if (const char* x = std::getenv("XDG_CACHE_HOME"); x && *x) return fs::path(x) / "tessaly";
  const char* home = std::getenv("HOME");
  return fs::path(home && *home ? home : ".") / ".cache" / "tessaly";
}

// Judges the text of the path only. Whole components are compared, so "a..b" passes, while
// "a/../b" is refused although it would end up inside.
bool StaysInside(const fs::path& sub) {
  if (sub.is_absolute() || sub.has_root_name()) return false;
  for (const auto& part : sub)
    if (part == "..") return false;
  return true;
}
}  // namespace

bool16 GetAppLocalCachedDataFolder(IDFile* folder, const PMString& subFolder) {
  if (!folder) return kFalse;
  fs::path root = CacheRoot();
  *folder = root;
  fs::path sub(subFolder.GetUTF8String());
  if (!sub.empty()) {
    // Must come before the join below: operator/ drops the root when its right side is absolute.
    // On refusal the caller still gets the root, created if possible, along with kFalse.
    if (!StaysInside(sub)) {
      std::error_code ec;
      fs::create_directories(root, ec);
      return kFalse;
    }
    *folder = root / sub;
  }
  std::error_code ec;
  fs::create_directories(*folder, ec);
  // The outcome is read from the disk because create_directories also returns false when the
  // folder was there already.
  return fs::is_directory(*folder, ec) ? kTrue : kFalse;
}

// True for folders as well; callers that want a plain file also ask IsDirectory. The error_code
// overload turns a failed lookup into kFalse instead of an exception.
bool16 DoesFileExist(const IDFile& file) {
  std::error_code ec;
  return !file.empty() && fs::exists(file, ec) ? kTrue : kFalse;
}

bool16 IsDirectory(const IDFile& file) {
  std::error_code ec;
  return !file.empty() && fs::is_directory(file, ec) ? kTrue : kFalse;
}

PMString SysFileToPMString(const IDFile& file) { return PMString(file.string(), PMString::kNotTranslatable); }

IDFile PMStringToSysFile(const PMString& text) { return IDFile(text.GetUTF8String()); }

}  // namespace FileUtils

// ---- file streams

namespace {

class FileStreamWrite final : public IPMFileStream {
 public:
  FileStreamWrite(IDFile file, int32 mode) : file_(std::move(file)), mode_(mode) {}
  ~FileStreamWrite() override { Close(); }
  bool16 IsReading() const override { return kFalse; }
  uint64_t Remaining() const override { return 0; }
  void XferBytes(uchar* buf, int32 count) override {
    if (count <= 0) return;
    if (!out_.is_open() || !out_.good()) {
      SetBad();
      return;
    }
    out_.write(reinterpret_cast<const char*>(buf), count);
    if (!out_.good()) SetBad();
  }
  void Open() override {
    // A second Open on an open stream does nothing, so it cannot truncate what has been written.
    if (out_.is_open()) return;
    auto how = std::ios::binary | std::ios::out;
    how |= (mode_ & kOpenApp) ? std::ios::app : std::ios::trunc;
    out_.open(file_, how);
    if (!out_.is_open()) SetBad();
  }
  void Close() override {
    if (!out_.is_open()) return;
    out_.close();
    // Closing flushes the buffer, so a full disk may show up only here.
    if (out_.fail()) SetBad();
  }
  StreamState GetStreamState() const override {
    // Also a failure before Open and after Close, since the file must be open to count as good.
    return out_.is_open() && out_.good() && !IsBad() ? kStreamStateGood : kStreamStateFailure;
  }
  // No reference count: the first Release closes the file and ends the object.
  void Release() override { delete this; }

 private:
  IDFile file_;
  int32 mode_;
  std::ofstream out_;
};

}  // namespace

namespace StreamUtil {
// The stream comes back unopened, so a path that cannot be written shows only once Open is called.
// The last two arguments are ignored.
IPMFileStream* CreateFileStreamWrite(const IDFile& file, int32 mode, uint32, uint32) {
  if (file.empty() || FileUtils::IsDirectory(file)) return nullptr;
  return new FileStreamWrite(file, mode);
}
}  // namespace StreamUtil

// ---- URIs

namespace host {

namespace {
bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~' || c == '/';
}
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

URI FileToURI(const IDFile& file) {
  std::error_code ec;
  fs::path abs = file.is_absolute() ? file : fs::absolute(file, ec);
  static const char* kHex = "0123456789ABCDEF";
  std::string out = "file://";
  // Bytes are taken as unsigned so that those above 127 index kHex correctly: 0xE9 gives 14 and 9,
  // "%E9".
  for (unsigned char c : abs.string()) {
    if (Unreserved(c)) {
      out += char(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return URI(out);
}

bool URIToFile(const URI& uri, IDFile* file) {
  const std::string& s = uri.GetURI();
  const std::string scheme = "file://";
  if (s.compare(0, scheme.size(), scheme) != 0) return false;
  size_t pathStart = s.find('/', scheme.size());
  if (pathStart == std::string::npos) return false;
  std::string host = s.substr(scheme.size(), pathStart - scheme.size());
  if (!host.empty() && host != "localhost") return false;
  std::string path;
  for (size_t i = pathStart; i < s.size(); ++i) {
    char c = s[i];
    // A name holding these characters must have them escaped, as FileToURI does.
    if (c == '?' || c == '#') return false;
    if (c != '%') {
      path += c;
      continue;
    }
    if (i + 2 >= s.size()) return false;
    int hi = HexValue(s[i + 1]), lo = HexValue(s[i + 2]);
    // "%00" is refused because a zero byte would cut the path short in system calls.
    if (hi < 0 || lo < 0 || (hi == 0 && lo == 0)) return false;
    path += char(hi * 16 + lo);
    // Skips the two digits; the loop's own step passes the last one.
    i += 2;
  }
  // Written only on success, so a failed call leaves the caller's path alone.
  if (file) *file = path;
  return true;
}

namespace {

class URIUtilsImpl : public CPMUnknown<IURIUtils> {
 public:
  using CPMUnknown::CPMUnknown;
  bool16 IDFileToURI(const IDFile& file, URI& uri) const override {
    if (file.empty()) return kFalse;
    uri = FileToURI(file);
    return kTrue;
  }
  bool16 URIToIDFile(const URI& uri, IDFile& file) const override { return URIToFile(uri, &file) ? kTrue : kFalse; }
};

class FileObjectImpl : public CPMUnknown<IFileObject> {
 public:
  using CPMUnknown::CPMUnknown;
  ErrorCode SetSysFile(const IDFile& file) override {
    // A refused path leaves the earlier one in place.
    if (file.empty() || FileUtils::IsDirectory(file)) return kFailure;
    file_ = file;
    return kSuccess;
  }
  const IDFile& GetSysFile() const override { return file_; }
  bool16 Exists() const override { return FileUtils::DoesFileExist(file_) && !FileUtils::IsDirectory(file_); }
  ErrorCode Delete() override {
    // Asked again because a folder may have appeared there since SetSysFile, and fs::remove
    // deletes empty folders.
    if (file_.empty() || FileUtils::IsDirectory(file_)) return kFailure;
    std::error_code ec;
    fs::remove(file_, ec);
    return FileUtils::DoesFileExist(file_) ? kFailure : kSuccess;
  }

 private:
  IDFile file_;
};

}  // namespace
void DeclareFileClasses() {
  auto& om = ObjectModel::Instance();
  om.Register<URIUtilsImpl>(kURIUtilsImpl, kHostPluginID);
  om.Register<FileObjectImpl>(kFileObjectImpl, kHostPluginID);
  om.DeclareClass(kFileObjectBoss, kInvalidClass, kHostPluginID, {{IID_IFILEOBJECT, kFileObjectImpl}});
  om.AddInToClass(kUtilsBoss, IID_IURIUTILS, kURIUtilsImpl, kHostPluginID);
}

}  // namespace host
