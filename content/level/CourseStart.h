#pragma once
// Where every course begins and how the vehicles and the chain stand on it.
// All 35 courses start at the same line (the level roots are never active
// together): the road's top at y = 0, heading along +z. The chain's left
// anchor sits on the line at bumper height; the player's vehicle stands
// behind it and the AI vehicle ahead of the right anchor.
#include "platform/core/Math.h"

namespace content {

inline constexpr tr::Vec3 kStartLine{0, 0, 0};
inline constexpr float kAnchorHeight = 0.45f;  // bumper height above the road
inline constexpr float kAnchorGap = 6.0f;      // player's front bumper to the AI's rear bumper
inline constexpr float kBumperClearance = 0.1f;  // from a bumper to its anchor
inline constexpr int kChainLayer = 8;    // the chain's links: on the chain they pass through one another and the cars
inline constexpr int kVehicleLayer = 9;  // the cars: they collide with each other in both modes
// Drawn in the player's views but left off the minimap, which shows the road and the ground: the
// props, and the cars' drawn parts and the chain's (the cars' icons cover them there). Nothing on it
// collides.
inline constexpr int kOffMapLayer = 11;

inline constexpr tr::Vec3 kLeftAnchor{0, kAnchorHeight, 0};
inline constexpr tr::Vec3 kRightAnchor{0, kAnchorHeight, kAnchorGap};

}  // namespace content
