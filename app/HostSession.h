#pragma once
// Brings the host up the way the application does: plug-ins from the build's
// plug-in folder, then start-up; shutdown when the object goes.
#include <filesystem>

namespace tessaly {

std::filesystem::path ExecutableDir();

class HostSession {
 public:
  HostSession();
  ~HostSession();
  HostSession(const HostSession&) = delete;
  HostSession& operator=(const HostSession&) = delete;
};

}  // namespace tessaly
