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
  // far to the right of the line (negative: left), measured flat: on the
  // nearest segment, the first of equally near ones. Asked for every car
  // every step, so it looks near its last answer first and skips the runs of
  // segments whose bounds are farther off than the nearest found.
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
  struct Bounds {  // flat bounds of a run of segments
    float minX, maxX, minZ, maxZ;
  };
  struct Nearest {
    float squared;
    size_t segment;
  };
  size_t SegmentAt(float distance) const;
  void Consider(size_t segment, Vec3 flat, Nearest& best) const;
  void ConsiderRun(size_t run, Vec3 flat, Nearest& best) const;
  std::vector<Vec3> points_;
  std::vector<float> distances_;
  std::vector<Bounds> runs_;
  mutable size_t lastNearest_ = 0;  // where the last answer lay
};

}  // namespace tr
