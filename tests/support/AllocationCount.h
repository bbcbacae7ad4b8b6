#pragma once
// Counts heap allocations made on the calling thread between construction and
// Stop(), at malloc level (operator new calls malloc too): through the
// sanitizer's allocation hooks in sanitizer builds, and by standing in front
// of glibc's malloc otherwise. Lets a test prove a steady frame allocates nothing.
namespace testsupport {

class AllocationCount {
 public:
  AllocationCount();
  ~AllocationCount();
  long Stop();
};

// False when the counting hooks could not be installed.
bool AllocationCountingWorks();

}  // namespace testsupport
