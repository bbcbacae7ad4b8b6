#pragma once
// Turns a course row's pieces into the course's centre line: closely spaced
// samples of position and heading from a little behind the start line to the
// end of the run-out, the distances of the save points and the finish, and
// the ramps standing on the road.
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace content {

enum class PieceKind {
  Straight,
  Curve,
  Slope,
  Ramp,
  SavePoint,
  Bridge,   // a straight over water, between parapets
  Tunnel,   // a straight under a roof, between walls
  Gap,      // a kicker, a gap in the road, a landing ramp
  Theme,    // a theme gate
  Mark,     // a prop or hazard standing at this point
  Traffic,  // shuttling traffic in the opposite lane over `length`
};

// What a mark puts at its point of the course.
enum class MarkKind { Barrels, Boxes, SlowMotion, Ambulance, Train, Chevrons, Parking };

enum class CourseTheme { desert = 0, highway = 1, snow = 2, water = 3, city = 4 };

struct CoursePiece {
  PieceKind kind = PieceKind::Straight;
  float length = 0;  // metres along the line (a bend: its arc)
  float turn = 0;    // a bend: degrees, positive to the right
  float rise = 0;    // a slope: metres up; a ramp: its lip's height
  float bank = 0;    // a bend: degrees the road leans into it
  float gap = 0;     // a gap jump: metres of missing road
  MarkKind mark = MarkKind::Barrels;
  CourseTheme theme = CourseTheme::highway;  // a theme gate: the theme entered
  bool rain = false;                         // a theme gate: with rain
};

// Reads a theme's name ("desert", "highway", "snow", "water", "city").
bool ReadTheme(std::string_view name, CourseTheme& theme);

// Reads "S120 R30@150/4 U200^6 J14^0.8 P ..." (see CourseTable.h); a piece that cannot be read is
// logged with its level and left out, so the course still builds.
std::vector<CoursePiece> ParsePieces(std::string_view text, int levelNumber);

struct LineSample {
  tr::Vec3 position;   // centre of the road's top
  float heading = 0;   // degrees about y; 0 runs along +z, 90 along +x
  float distance = 0;  // from the start line along the line (negative behind it)
  float bank = 0;      // the road's cross slope: metres up per metre to the right
  tr::Vec3 Forward() const;
  tr::Vec3 Right() const;
  tr::Quat Rotation() const;
};

enum class RampShape { Kicker, Rise, Fall };  // up then down; up to the lip; down from it

struct RampSpan {
  float start = 0;  // distance of its foot
  float length = 0;
  float height = 0;  // of its lip
  RampShape shape = RampShape::Kicker;
};

// A stretch of the course: a bridge, a tunnel, a gap, a run of traffic.
struct Span {
  float start = 0;
  float length = 0;
  float height = 0;  // a gap: its lips' height above the road
  float end() const { return start + length; }
  bool Holds(float distance) const { return distance >= start && distance <= end(); }
};

struct CourseMark {
  MarkKind kind = MarkKind::Barrels;
  float distance = 0;
};

struct ThemeGate {
  float distance = 0;
  CourseTheme theme = CourseTheme::highway;
  bool rain = false;
};

struct CourseLine {
  std::vector<LineSample> samples;
  std::vector<float> savePoints;  // distances
  std::vector<RampSpan> ramps;
  std::vector<Span> bridges, tunnels, gaps, traffic;
  std::vector<CourseMark> marks;
  std::vector<ThemeGate> themeGates;
  float finish = 0;  // distance of the finish line
  // Interpolated between samples; clamped to the ends.
  LineSample At(float distance) const;
  float Begin() const { return samples.empty() ? 0 : samples.front().distance; }
  float End() const { return samples.empty() ? 0 : samples.back().distance; }
};

inline constexpr float kLeadIn = 40;     // road behind the start line, under the player's vehicle
inline constexpr float kRunOut = 320;    // road after the finish, to stop on
inline constexpr float kSampleStep = 5;  // metres between samples at most
inline constexpr float kMinRadius = 40;  // tighter bends would fold the terrain beside them
inline constexpr float kMaxBank = 12;    // degrees

CourseLine LayCourse(const std::vector<CoursePiece>& pieces);

}  // namespace content
