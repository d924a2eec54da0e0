#pragma once
// The largest single allocation made while a watch is alive. Linking this
// replaces the program's operator new and delete (plug-ins included).
#include <cstddef>

namespace harness {

class AllocationWatch {
 public:
  AllocationWatch();
  ~AllocationWatch();
  AllocationWatch(const AllocationWatch&) = delete;
  AllocationWatch& operator=(const AllocationWatch&) = delete;
  std::size_t Largest() const;
};

}  // namespace harness
