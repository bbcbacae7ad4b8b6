#pragma once
// Counts every heap allocation of the benchmark process at malloc level, so
// operator new, the C library and the libraries below (Bullet, SQLite) are
// all seen, and a bench can report allocations per steady-state frame.
// Include in exactly one source file of a benchmark: it stands in front of
// glibc's malloc, calloc and realloc.
#include <atomic>
#include <cstddef>

namespace bench {
inline std::atomic<long> allocations{0};
inline long AllocationCount() { return allocations.load(std::memory_order_relaxed); }
}  // namespace bench

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);

void* malloc(std::size_t size) noexcept {
  bench::allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
  bench::allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(count, size);
}
void* realloc(void* pointer, std::size_t size) noexcept {
  bench::allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(pointer, size);
}
}
