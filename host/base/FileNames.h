#pragma once
// Writing files on disk: safe file names, whole writes and the file a write
// replaces. The rest of the host's file helpers (FileUtils.h) build on these.
#include <cstddef>
#include <string>

#include "host/base/HostAPI.h"
#include "host/base/HostResult.h"
#include "host/base/IDFile.h"
#include "host/base/Types.h"

namespace FileUtils {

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

}  // namespace FileUtils
