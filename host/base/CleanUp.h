#pragma once
// What a run leaves behind while it works: temporary files and folders, and
// the processes it started. A run ended by a terminating signal removes and
// ends them before it goes (CleanUpNow, from the application's signal
// handling); on a normal exit their owners do it.
#include <sys/types.h>

#include <filesystem>

#include "host/base/HostAPI.h"

namespace host {

// Keeps a path (a file, or a folder with everything in it) to be removed;
// the token lets it go again (0 when nothing was kept).
HOST_API int KeepForCleanUp(const std::filesystem::path& path);
// Keeps a process to be killed.
HOST_API int KeepProcessForCleanUp(pid_t pid);
HOST_API void DropFromCleanUp(int token);

// Kills every kept process and removes every kept path, for a run that ends
// right after. Safe to call from any thread that is not a signal handler;
// whoever keeps or drops things afterwards waits until the process ends.
HOST_API void CleanUpNow();

}  // namespace host
