/*
 * Reads whole files and keeps the bytes of recent imports for reuse. ReadFileBytes stamps the file
 * before and after reading and marks the stamp it hands out when the two disagree. RememberImport
 * puts such bytes and their stamp into one process-wide list under a mutex. ReadImportedFile
 * stamps the file by its path and returns kept bytes only when database, item, path and stamp all
 * match; otherwise it reads the file.
 */
#include "host/place/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <mutex>

namespace host::place {

namespace {

// Only the artwork of the last few imports, and only small files.
constexpr size_t kKeptImports = 4;
constexpr int64_t kMaxKeptBytes = int64_t(1) << 20;

// Times become one count of nanoseconds: 2 s and 5 ns give 2000000005.
FileStamp StampOf(const struct stat& st) {
  return FileStamp{uint64_t(st.st_dev), uint64_t(st.st_ino), int64_t(st.st_size),
                   int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
                   int64_t(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec};
}

bool StampOf(int fd, FileStamp* stamp) {
  struct stat st {};
  // A directory can be opened for reading, so it is turned away here rather than by open.
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  *stamp = StampOf(st);
  return true;
}

bool StampOf(const std::filesystem::path& file, FileStamp* stamp) {
  struct stat st {};
  if (stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  *stamp = StampOf(st);
  return true;
}

}  // namespace

std::shared_ptr<const std::string> ReadFileBytes(const std::filesystem::path& file, FileStamp* stamp) {
  int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  FileStamp before;
  if (!StampOf(fd, &before)) {
    close(fd);
    return nullptr;
  }
  // One byte more than the file holds, so that its end is met without
  // growing the buffer (and zeroing and copying it) for the last read.
  auto bytes = std::make_shared<std::string>(size_t(before.size) + 1, '\0');
  // For a 10-byte file the buffer holds 11: one read may bring all 10, and the next, with room for
  // 1, returns 0 and ends the loop.
  size_t got = 0;
  for (;;) {
    if (got == bytes->size()) bytes->resize(got + 65536);  // the file grew while read
    ssize_t n = read(fd, bytes->data() + got, bytes->size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      close(fd);
      return nullptr;
    }
    if (n == 0) break;
    got += size_t(n);
  }
  bytes->resize(got);
  FileStamp after;
  bool const stable = StampOf(fd, &after) && after == before && int64_t(got) == before.size;
  close(fd);
  // The bytes are returned even when the file changed; only the size of -1 in the stamp tells the
  // caller.
  if (stamp) {
    *stamp = before;
    if (!stable) stamp->size = -1;
  }
  return bytes;
}

namespace {

struct Import {
  IDataBase* db;
  uint32 item;
  std::filesystem::path file;
  FileStamp stamp;
  std::shared_ptr<const std::string> bytes;
};

struct Imports {
  std::mutex mutex;
  std::deque<Import> last;
};

Imports& Kept() {
  static Imports imports;
  return imports;
}

}  // namespace

void RememberImport(IDataBase* db, uint32 item, const std::filesystem::path& file,
                    std::shared_ptr<const std::string> bytes, const FileStamp& stamp) {
  // Refuses the -1 of a file that changed while read, and sizes over 1048576 bytes; exactly that
  // many is still kept.
  if (!bytes || stamp.size < 0 || stamp.size > kMaxKeptBytes || size_t(stamp.size) != bytes->size()) return;
  Imports& kept = Kept();
  std::lock_guard<std::mutex> lock(kept.mutex);
  // A new import into the same item replaces its old entry and counts as the newest.
  std::erase_if(kept.last, [&](const Import& i) { return i.db == db && i.item == item; });
  kept.last.push_back(Import{db, item, file, stamp, std::move(bytes)});
  // Each call adds one entry, so dropping one is enough: a fifth item pushes out the oldest.
  if (kept.last.size() > kKeptImports) kept.last.pop_front();
}

std::shared_ptr<const std::string> ReadImportedFile(IDataBase* db, uint32 item, const std::filesystem::path& file) {
  FileStamp now;
  if (StampOf(file, &now)) {
    Imports& kept = Kept();
    // Covers only the search and ends with this block, so a read from disk does not hold up other
    // threads.
    std::lock_guard<std::mutex> lock(kept.mutex);
    for (const Import& i : kept.last)
      if (i.db == db && i.item == item && i.file == file && i.stamp == now) return i.bytes;
  }
  return ReadFileBytes(file);
}

}  // namespace host::place
