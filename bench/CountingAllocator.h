#pragma once
// Counts every heap allocation of the benchmark process, so a bench can
// report allocations per steady-state frame. Include in exactly one source
// file of a benchmark: it replaces the global operator new and delete.
#include <atomic>
#include <cstdlib>
#include <new>

namespace bench {
inline std::atomic<long> allocations{0};
inline long AllocationCount() { return allocations.load(std::memory_order_relaxed); }
}  // namespace bench

// Not inlined, so the compiler never pairs a caller's new with the free inside.
[[gnu::noinline]] void* operator new(std::size_t size) {
  bench::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
