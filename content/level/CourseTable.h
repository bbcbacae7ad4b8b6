#pragma once
// The designer's table of the 35 courses, one row a level: the road width
// and the pieces of the road, read from the start line on, separated by
// spaces:
//
//   S120      a straight, 120 m
//   R30@150   a bend to the right, 30 degrees on a 150 m radius (L: to the left)
//   U200^6    a slope, 200 m long, rising 6 m (a negative rise falls), eased in and out
//   J14^0.8   a ramp: a kicker 14 m long with a 0.8 m lip the vehicles jump from
//   P         a save point here
//
// The finish stands where the pieces end; a straight run-out follows so the
// vehicles can stop on the road. Every level from 3 on has at least two save
// points. Courses grow longer, hillier and twistier with the level, and the
// bends stay wide enough for the level's AI top speeds.
//
// Time allowance (one LevelData serves both modes, so it must suit the
// slower of the level's two AI top speeds, the chain's and the rival's):
//
//   allowance = ceil(length / slowerSpeed + countdown + margin)
//   countdown = 5 s      (3-2-1-GO, and the first-run help on the first level ever)
//   margin    = 10 s + 10 % of length / slowerSpeed   (pulling away, bends, a ramp)
//
// so a player who keeps pace with the AI vehicle always finishes in time.
#include <array>

#include "content/level/LevelEnvironment.h"

namespace content {

struct CourseRow {
  float width;         // road width, metres
  const char* pieces;  // as above
};

inline constexpr float kCountdownSeconds = 5;
inline constexpr float kMarginSeconds = 10;
inline constexpr float kMarginShare = 0.1f;

const std::array<CourseRow, kLevelCount>& CourseTable();

// The AI top speed (km/h) the level's allowance is worked out from: the slower of its two modes.
float SlowerAiSpeed(int levelNumber);
// Seconds a player keeping pace needs for `lengthMetres`, with countdown and margin, rounded up.
float CourseAllowance(int levelNumber, float lengthMetres);

}  // namespace content
