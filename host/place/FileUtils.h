#pragma once
// Files and folders on disk.
#include <cstddef>
#include <string>

#include "host/base/HostResult.h"
#include "host/base/IDFile.h"
#include "host/base/PMString.h"

namespace FileUtils {

// The application's local cache folder ($TESSALY_CACHE_DIR, else
// $XDG_CACHE_HOME/tessaly, else ~/.cache/tessaly), or a sub-folder of it,
// made when missing. folder is set in every case; kTrue when it is a folder
// afterwards. A sub-folder that is absolute or climbs out (a ".." part) is
// refused: folder is then the cache folder itself and the result kFalse.
HOST_API bool16 GetAppLocalCachedDataFolder(IDFile* folder, const PMString& subFolder = PMString());

// Whether a file or folder exists at the path.
HOST_API bool16 DoesFileExist(const IDFile& file);
HOST_API bool16 IsDirectory(const IDFile& file);

// The text with only characters that are safe in a file name: letters of any
// script, digits and " -_.,+()=#&@!"; no path separators, control characters
// or characters the host's names reserve.
HOST_API std::string SafeFileNameText(const std::string& utf8);

// Writes every byte to the open file, through interrupted calls; false when
// a write falls short (a full disk, a file-size limit).
HOST_API bool WriteWhole(int fd, const void* bytes, size_t size);

// The file a write to the path replaces: a symbolic link's target (links to
// links followed; a relative target is taken from the link's folder), else
// the path itself. A write then goes to the target, and the link stays a link.
// Fails with the reason for a chain of links too long to follow.
HOST_API HostResult WriteTarget(const IDFile& file, IDFile* target);

// A path as text (UTF-8, not translatable) and back.
HOST_API PMString SysFileToPMString(const IDFile& file);
HOST_API IDFile PMStringToSysFile(const PMString& text);

}  // namespace FileUtils
