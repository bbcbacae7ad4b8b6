#pragma once
// A course's centre line: a polyline of waypoints with the distance from the
// start along it. It answers where a point is along the course and how far
// off the line, where the line goes ahead, how sharp it bends there, its
// length, and the fastest time a car limited to a top speed could drive it.
#include <vector>

#include "platform/core/Math.h"

namespace tr {

class Object;

class CoursePath {
 public:
  CoursePath() = default;
  // Fewer than two distinct points make an empty path (and a log line).
  explicit CoursePath(std::vector<Vec3> points);
  // The world positions of `parent`'s children, in order.
  static CoursePath FromChildren(const Object& parent);

  bool empty() const { return points_.size() < 2; }
  float length() const { return empty() ? 0.0f : distances_.back(); }
  const std::vector<Vec3>& points() const { return points_; }

  // Where along the course (metres from the start) the point lies, and how
  // far to the right of the line (negative: left), measured flat.
  float DistanceAlong(Vec3 point, float* lateralOffset = nullptr) const;
  Vec3 PointAt(float distance) const;      // clamped to the ends
  Vec3 DirectionAt(float distance) const;  // unit, flat
  // Heading change in degrees between here and `ahead` metres further on.
  float TurnAhead(float distance, float ahead) const;
  // The highest speed (km/h) a car with tyre grip `grip` can take the bends
  // within `ahead` metres at, never above `topSpeed`.
  float SafeSpeed(float distance, float ahead, float topSpeed, float grip = 0.9f) const;
  // Seconds for a car held at `topSpeed` km/h, slowing only for bends.
  float FastestTime(float topSpeed, float grip = 0.9f) const;

 private:
  size_t SegmentAt(float distance) const;
  std::vector<Vec3> points_;
  std::vector<float> distances_;
};

}  // namespace tr
