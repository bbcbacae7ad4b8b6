/*
 * Produces repeatable pseudo-random numbers: Seed expands one number into the two state words, and
 * both Range overloads draw from NextBits, which advances that state. The same seed and calls give
 * the same sequence.
 */
#include "platform/core/Random.h"

namespace tr {

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
  std::uint64_t x = seed;
  // SplitMix advances x, so the two words always differ and can't both be zero, a state xorshift
  // would never leave.
  state_[0] = SplitMix(x);
  state_[1] = SplitMix(x);
}

// xorshift128+: fast, and the same on every platform.
std::uint64_t Random::NextBits() {
  std::uint64_t s1 = state_[0];
  const std::uint64_t s0 = state_[1];
  state_[0] = s0;
  s1 ^= s1 << 23;
  state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
  return state_[1] + s0;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened to 64 bits because the span can exceed an int. Range(3, 7) has span 4, so the
  // remainder 0..3 gives 3..6.
  std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(NextBits() % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
  // 24 random bits over 2^24 - 1 steps reach both ends exactly.
  float unit = static_cast<float>(NextBits() >> 40) / 16777215.0f;
  return minInclusive + (maxInclusive - minInclusive) * unit;
}

Random& Random::Shared() {
  static Random shared;
  return shared;
}

}  // namespace tr
