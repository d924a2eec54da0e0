#pragma once
// Whole-file reads of placed graphics. Placing a file reads it; measuring the
// placed graphic or embedding it reads it again at once. The bytes an import
// read are kept with the item it made (the last few imports only), and are
// used again while the file on disk is unchanged, so those reads cost no disk
// round trip. A file written anew is always read again: what is kept belongs
// to one item, never to a file name.
#include <filesystem>
#include <memory>
#include <cstdint>
#include <string>

#include "host/base/Types.h"

class IDataBase;

namespace host::place {

// What tells a file unchanged: its inode, size and both change times.
struct FileStamp {
  uint64_t dev = 0, ino = 0;
  int64_t size = -1, mtimeNs = 0, ctimeNs = 0;
  bool operator==(const FileStamp&) const = default;
};

// The file's bytes; nullptr when it is no regular file or cannot be read.
// *stamp is the file as it was read (size -1 when it changed meanwhile).
std::shared_ptr<const std::string> ReadFileBytes(const std::filesystem::path& file, FileStamp* stamp = nullptr);

// An import made item from the file it read: remembers what it read.
void RememberImport(IDataBase* db, uint32 item, const std::filesystem::path& file,
                    std::shared_ptr<const std::string> bytes, const FileStamp& stamp);

// The bytes of the file the item was imported from: those the import read
// when the file is unchanged since, else read now.
std::shared_ptr<const std::string> ReadImportedFile(IDataBase* db, uint32 item, const std::filesystem::path& file);

}  // namespace host::place
