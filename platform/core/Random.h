#pragma once
// The seedable random source. Integer ranges exclude the maximum; float
// ranges include both ends. The same seed gives the same sequence on every
// machine (no std:: distributions, whose output is implementation-defined).
#include <cstdint>

namespace tr {

class Random {
 public:
  explicit Random(std::uint64_t seed = 0) { Seed(seed); }
  void Seed(std::uint64_t seed);
  std::uint64_t NextBits();
  int Range(int minInclusive, int maxExclusive);  // min when max <= min
  float Range(float minInclusive, float maxInclusive);
  float Value01() { return Range(0.0f, 1.0f); }

  // The engine's shared source (seeded by the session).
  static Random& Shared();

 private:
  std::uint64_t state_[2] = {0, 0};
};

}  // namespace tr
