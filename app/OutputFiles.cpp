/*
 * Resolves each output path to where the write would land, checks that a file can go there, and
 * gives it an identity to compare with those of the files before it. The first failure ends the
 * check, so later entries may be left without a target.
 */
#include "app/OutputFiles.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "host/place/FileUtils.h"

namespace tessaly {

namespace {

// What tells two files one: an existing file by its inode, a new one by its
// folder's inode and its name.
struct Identity {
  dev_t dev = 0;
  ino_t ino = 0;
  std::string name;  // empty for an existing file
  bool operator==(const Identity&) const = default;
};

HostResult Check(OutputFile* f, Identity* id) {
  auto say = [&](const std::string& text) { return HostResult::Failure(f->option + " " + f->given.string() + ": " + text); };
  if (f->given.empty()) return say("no file named");
  if (HostResult found = FileUtils::WriteTarget(f->given, &f->target); !found) return say(found.Text());
  struct stat st {};
  if (lstat(f->target.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return say("it is a folder, not a file");
    if (!S_ISREG(st.st_mode)) return say("it is not a regular file (a device, a pipe or a socket): only files are written");
    *id = Identity{st.st_dev, st.st_ino, {}};
  } else if (errno != ENOENT) {
    // ENOENT alone is let through: the file is new, and its folder is judged below.
    return say(std::strerror(errno));
  }
  std::filesystem::path folder = f->target.parent_path();
  if (folder.empty()) folder = ".";
  struct stat dir {};
  if (stat(folder.c_str(), &dir) != 0) return say("its folder " + folder.string() + " does not exist");
  if (!S_ISDIR(dir.st_mode)) return say(folder.string() + " is not a folder");
  // Adding or replacing a name in a folder takes both write and search permission on it, so an
  // existing file's folder is checked too.
  if (access(folder.c_str(), W_OK | X_OK) != 0) return say("its folder " + folder.string() + " cannot be written");
  // An inode still at 0 means lstat found no file. New files "a.eps" and "a.png" in one folder
  // share its device and inode and differ by name.
  if (id->name.empty() && id->ino == 0) *id = Identity{dir.st_dev, dir.st_ino, f->target.filename().string()};
  return {};
}

}  // namespace

HostResult CheckOutputFiles(std::vector<OutputFile>* files) {
  std::vector<Identity> ids(files->size());
  for (size_t i = 0; i < files->size(); ++i) {
    OutputFile& f = (*files)[i];
    if (HostResult checked = Check(&f, &ids[i]); !checked) return checked;
    // Looking only at earlier entries covers each pair once.
    for (size_t j = 0; j < i; ++j) {
      if (!(ids[j] == ids[i])) continue;
      const OutputFile& earlier = (*files)[j];
      return HostResult::Failure(f.option + " " + f.given.string() + " is the same file as " + earlier.option + " " +
                                 earlier.given.string() + ": one would overwrite the other");
    }
  }
  return {};
}

}  // namespace tessaly
