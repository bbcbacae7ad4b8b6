#pragma once
// Turns a course row's pieces into the course's centre line: closely spaced
// samples of position and heading from a little behind the start line to the
// end of the run-out, the distances of the save points and the finish, and
// the ramps standing on the road.
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace content {

enum class PieceKind { Straight, Curve, Slope, Ramp, SavePoint };

struct CoursePiece {
  PieceKind kind = PieceKind::Straight;
  float length = 0;  // metres along the line (a bend: its arc)
  float turn = 0;    // a bend: degrees, positive to the right
  float rise = 0;    // a slope: metres up; a ramp: its lip's height
};

// Reads "S120 R30@150 U200^6 J14^0.8 P ..."; a piece that cannot be read is
// logged with its level and left out, so the course still builds.
std::vector<CoursePiece> ParsePieces(std::string_view text, int levelNumber);

struct LineSample {
  tr::Vec3 position;   // centre of the road's top
  float heading = 0;   // degrees about y; 0 runs along +z, 90 along +x
  float distance = 0;  // from the start line along the line (negative behind it)
  tr::Vec3 Forward() const;
  tr::Vec3 Right() const;
  tr::Quat Rotation() const;
};

struct RampSpan {
  float start = 0;   // distance of its foot
  float length = 0;
  float height = 0;  // of its lip
};

struct CourseLine {
  std::vector<LineSample> samples;
  std::vector<float> savePoints;  // distances
  std::vector<RampSpan> ramps;
  float finish = 0;  // distance of the finish line
  // Interpolated between samples; clamped to the ends.
  LineSample At(float distance) const;
  float Begin() const { return samples.empty() ? 0 : samples.front().distance; }
  float End() const { return samples.empty() ? 0 : samples.back().distance; }
};

inline constexpr float kLeadIn = 40;    // road behind the start line, under the player's vehicle
inline constexpr float kRunOut = 320;   // road after the finish, to stop on
inline constexpr float kSampleStep = 5;  // metres between samples at most
inline constexpr float kMinRadius = 40;  // tighter bends would fold the terrain beside them

CourseLine LayCourse(const std::vector<CoursePiece>& pieces);

}  // namespace content
