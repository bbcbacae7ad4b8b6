/*
 * Allocation calls pass through Counted(), which adds to a per-thread tally while an
 * AllocationCount is running on that thread. Sanitizer builds get there by hooks, others by
 * replacing malloc, calloc and realloc for the whole program and forwarding to glibc.
 */
#include "tests/support/AllocationCount.h"

#include <cstddef>
#include <cstdlib>

namespace {
thread_local bool countingHere = false;  // only the test's own thread is counted
thread_local long allocationsHere = 0;

void Counted() {
  if (countingHere) ++allocationsHere;
}
}  // namespace

#if defined(__SANITIZE_ADDRESS__)
// From the sanitizer runtime; g++ ships no header for it.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onAllocation)(const volatile void*, std::size_t),
                                                         void (*onRelease)(const volatile void*));

namespace {
void OnAllocation(const volatile void*, std::size_t) { Counted(); }
void OnRelease(const volatile void*) {}
const bool hooksInstalled = __sanitizer_install_malloc_and_free_hooks(OnAllocation, OnRelease) != 0;
}  // namespace
#else
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);

// Memory still comes from glibc's own allocator, so the ordinary free can release it.
void* malloc(std::size_t size) noexcept {
  Counted();
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
  Counted();
  return __libc_calloc(count, size);
}
void* realloc(void* pointer, std::size_t size) noexcept {
  Counted();
  return __libc_realloc(pointer, size);
}
}
namespace {
const bool hooksInstalled = true;
}  // namespace
#endif

namespace testsupport {

// The tally is per thread, not per object, so a second counter on the same thread restarts the
// first one's count.
AllocationCount::AllocationCount() {
  allocationsHere = 0;
  countingHere = true;
}

AllocationCount::~AllocationCount() { countingHere = false; }

long AllocationCount::Stop() {
  // Counting stops before the result is returned, so the caller's later allocations stay out.
  countingHere = false;
  return allocationsHere;
}

bool AllocationCountingWorks() { return hooksInstalled; }

}  // namespace testsupport
