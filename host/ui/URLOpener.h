#pragma once
// The desktop's way of showing a web page in the user's browser, in place of
// the platform's launch services. Whoever stands in for the desktop (a test)
// may take the addresses instead.
#include <string>
#include <vector>

#include "host/base/Types.h"

namespace host::ui {

// Hands the address to the desktop's opener (xdg-open, started directly with
// the address as its one argument, never through a shell; not waited for).
// 0, or 1 when no opener can be started.
HOST_API ErrorCode OpenInBrowser(const std::string& address);

// While one exists, addresses are recorded here and nothing is started.
class HOST_API BrowserOpenings {
 public:
  BrowserOpenings();
  ~BrowserOpenings();
  BrowserOpenings(const BrowserOpenings&) = delete;
  BrowserOpenings& operator=(const BrowserOpenings&) = delete;
  const std::vector<std::string>& Addresses() const { return addresses_; }
  void Record(const std::string& address) { addresses_.push_back(address); }

 private:
  std::vector<std::string> addresses_;
  BrowserOpenings* previous_;
};

}  // namespace host::ui
