/*
 * Routes each replaced form of new through Allocate, which raises a shared maximum while the
 * watching flag is set; a watch's constructor clears that maximum before raising the flag, so
 * earlier requests don't count.
 */
#include "tests/harness/AllocationWatch.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> gWatching{false};
std::atomic<std::size_t> gLargest{0};

void* Allocate(std::size_t size) {
  if (gWatching.load(std::memory_order_relaxed) && size > gLargest.load(std::memory_order_relaxed))
    gLargest.store(size, std::memory_order_relaxed);
  // A request for 0 bytes asks malloc for 1, because malloc(0) may return null, which would end in
  // bad_alloc here.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace harness {

AllocationWatch::AllocationWatch() {
  gLargest = 0;
  gWatching = true;
}
AllocationWatch::~AllocationWatch() { gWatching = false; }
std::size_t AllocationWatch::Largest() const { return gLargest; }

}  // namespace harness
