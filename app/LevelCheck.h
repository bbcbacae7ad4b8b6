#pragma once
// `tether --check-level N [--without-chain] [--seed S] [--vehicle V]`: plays
// level N headless with the autopilot in garage vehicle V (0 unless given) and prints how it went, so a designer can see
// at once whether a course still fits its allowance and its AI speeds.
#include <cstdint>

namespace app {

// Prints one line; returns 0 when the level was completed within its
// allowance (chain intact on the chain, ahead of the AI as rivals), 1 when
// not, 2 when the level could not be played.
int RunLevelCheck(int level, bool withoutChain, std::uint64_t seed, int vehicle);

}  // namespace app
