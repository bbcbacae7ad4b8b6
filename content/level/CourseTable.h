#pragma once
// The designer's table of the 35 courses, one row a level: the road width,
// the theme the course starts in (desert, highway, snow, water, city) and
// whether it rains there, and the pieces of the road, read from the start
// line on, separated by spaces:
//
//   S120          a straight, 120 m
//   R30@150       a bend to the right, 30 degrees on a 150 m radius (L: to the left);
//   R30@150/6     ... banked 6 degrees into the bend (12 at most)
//   U200^6        a slope, 200 m long, rising 6 m (a negative rise falls), eased in and
//                 out, so its steepest gradient is 1.5 x rise / length
//   J14^0.8       a ramp: a kicker 14 m long with a 0.8 m lip the vehicles jump from
//   G16^0.9:4     a jump over a gap: a 16 m kicker up to a 0.9 m lip, 4 m of missing
//                 road over the ground below, a 16 m landing ramp back down
//   W160          a bridge over water, 160 m, between parapets (the water is ground)
//   N120          a tunnel or underpass, 120 m, walls and a roof over the road
//   P             a save point here
//   Tsnow         a theme gate: the course passes into that theme here (Tcity+rain: with rain)
//   X             blast barrels on both road edges
//   O             wooden boxes left of the racing line, shattering when driven into
//   M             a slow-motion gate, its effect camera beside the road (put it before a jump)
//   A             an ambulance on the verge, its emergency lights flashing
//   C             chevron boards on both verges (put them before a bend)
//   D             a city lay-by on the left verge, 28 m on (keep 50 m of straight): a parked
//                 car's door swings open as the player nears, and the dashboard's parking
//                 ring fills
//   H             a train crossing 30 m ahead: the train crosses from the left soon
//                 after the start and halts past the road (keep 60 m of straight there)
//   K100          shuttling traffic in the opposite lane over the next 100 m; the road
//                 must run along the start line's heading there (the first straight)
//
// The finish stands where the pieces end; a straight run-out follows so the
// vehicles can stop on the road. Every level from 3 on has at least two save
// points. Difficulty rises with the level in the course itself: tighter and
// more banked bends, hairpins and chicanes, steeper crests and dips, wider
// gaps, more themes; the AI slows for what it cannot take at full speed.
//
// Time allowance (one LevelData serves both modes, so it must suit the
// slower of the level's two AI top speeds, the chain's and the rival's):
//
//   allowance = ceil(drive + countdown + margin)
//   drive     = time along the line at the slower AI speed, slowed in each bend
//               to the speed its radius allows (0.9 g of cornering)
//   countdown = 5 s      (3-2-1-GO, and the first-run help on the first level ever)
//   margin    = 10 s + 10 % of drive   (pulling away, ramps and jumps)
//
// so a player who keeps pace with the AI vehicle always finishes in time.
#include <array>

#include "content/level/CourseLine.h"
#include "content/level/LevelEnvironment.h"

namespace content {

struct CourseRow {
  float width;         // road width, metres
  CourseTheme theme;   // the theme at the start line
  bool rain;           // it rains from the start
  const char* pieces;  // as above
};

inline constexpr float kCountdownSeconds = 5;
inline constexpr float kMarginSeconds = 10;
inline constexpr float kMarginShare = 0.1f;

const std::array<CourseRow, kLevelCount>& CourseTable();

// The AI top speed (km/h) the level's allowance is worked out from: the slower of its two modes.
float SlowerAiSpeed(int levelNumber);
// Seconds a player keeping pace needs for `lengthMetres` of straight road, with countdown and margin, rounded up.
float CourseAllowance(int levelNumber, float lengthMetres);
// The same for a laid course, slowed in its bends.
float CourseAllowance(int levelNumber, const CourseLine& line);

}  // namespace content
