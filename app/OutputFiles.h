#pragma once
// The files a run of the main job writes, checked together before anything
// is written: each must be a regular file or a new one in a folder that can
// be written, and no two may be the same file (by device and inode, whatever
// names or links lead to them).
#include <filesystem>
#include <string>
#include <vector>

#include "host/base/HostResult.h"

namespace tessaly {

struct OutputFile {
  std::string option;  // "--doc", "--eps", "--png"
  std::filesystem::path given;
  std::filesystem::path target;  // where the write lands: a symbolic link's target; set by CheckOutputFiles
};

// Fails with a message naming the option and the file when one cannot be written.
HostResult CheckOutputFiles(std::vector<OutputFile>* files);

}  // namespace tessaly
