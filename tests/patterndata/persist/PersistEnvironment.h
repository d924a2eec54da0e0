#pragma once
// The host with the core and the fake providers, started once for the whole
// test program, and a count of the largest single allocation made while a
// guard is alive.
#include <cstddef>

namespace persist_test {

// Records the largest allocation requested while it lives.
class AllocationWatch {
 public:
  AllocationWatch();
  ~AllocationWatch();
  std::size_t Largest() const;
};

}  // namespace persist_test
