#pragma once
// Files and folders on disk.
#include <cstddef>
#include <string>

#include "host/base/FileNames.h"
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

// A path as text (UTF-8, not translatable) and back.
HOST_API PMString SysFileToPMString(const IDFile& file);
HOST_API IDFile PMStringToSysFile(const PMString& text);

}  // namespace FileUtils
