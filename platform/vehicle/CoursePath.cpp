#include "platform/vehicle/CoursePath.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace tr {

namespace {
Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }
constexpr float kMsToKmh = 3.6f;
constexpr size_t kRun = 16;  // segments a run of bounds covers

// Squared flat distance from the point to the bounds, zero inside.
float SquaredOutside(float x, float z, float minX, float maxX, float minZ, float maxZ) {
  float dx = std::max({minX - x, 0.0f, x - maxX});
  float dz = std::max({minZ - z, 0.0f, z - maxZ});
  return dx * dx + dz * dz;
}
}  // namespace

CoursePath::CoursePath(std::vector<Vec3> points) {
  for (Vec3 p : points) {
    if (!points_.empty() && Distance(points_.back(), p) < 1e-3f) continue;
    distances_.push_back(points_.empty() ? 0.0f : distances_.back() + Distance(points_.back(), p));
    points_.push_back(p);
  }
  if (points_.size() < 2) {
    Log::Error("course path needs two distinct waypoints; it is empty");
    points_.clear();
    distances_.clear();
    return;
  }
  for (size_t first = 0; first + 1 < points_.size(); first += kRun) {
    Bounds b{FLT_MAX, -FLT_MAX, FLT_MAX, -FLT_MAX};
    for (size_t i = first; i <= std::min(first + kRun, points_.size() - 1); ++i) {
      b = {std::min(b.minX, points_[i].x), std::max(b.maxX, points_[i].x), std::min(b.minZ, points_[i].z),
           std::max(b.maxZ, points_[i].z)};
    }
    runs_.push_back(b);
  }
}

CoursePath CoursePath::FromChildren(const Object& parent) {
  std::vector<Vec3> points;
  for (Object* child : parent.children()) points.push_back(child->transform.position());
  return CoursePath(std::move(points));
}

size_t CoursePath::SegmentAt(float distance) const {
  auto it = std::upper_bound(distances_.begin(), distances_.end(), distance);
  size_t index = it == distances_.begin() ? 0 : static_cast<size_t>(it - distances_.begin()) - 1;
  return std::min(index, points_.size() - 2);
}

void CoursePath::Consider(size_t i, Vec3 flat, Nearest& best) const {
  Vec3 a = Flat(points_[i]), b = Flat(points_[i + 1]);
  Vec3 ab = b - a;
  float t = Clamp(Dot(flat - a, ab) / std::max(1e-9f, ab.SqrLength()), 0.0f, 1.0f);
  float d = (flat - (a + ab * t)).SqrLength();
  if (d < best.squared || (d == best.squared && i < best.segment)) best = {d, i};
}

void CoursePath::ConsiderRun(size_t run, Vec3 flat, Nearest& best) const {
  size_t end = std::min((run + 1) * kRun, points_.size() - 1);
  for (size_t i = run * kRun; i < end; ++i) Consider(i, flat, best);
}

float CoursePath::DistanceAlong(Vec3 point, float* lateralOffset) const {
  if (empty()) return 0;
  Vec3 flat = Flat(point);
  Nearest best{FLT_MAX, points_.size()};
  size_t hinted = std::min(lastNearest_, points_.size() - 2) / kRun;
  ConsiderRun(hinted, flat, best);
  for (size_t run = 0; run < runs_.size(); ++run) {
    const Bounds& b = runs_[run];
    // The margin keeps rounding from ever skipping a run that holds the nearest segment.
    float floor = SquaredOutside(flat.x, flat.z, b.minX, b.maxX, b.minZ, b.maxZ);
    if (run == hinted || floor > best.squared * 1.001f + 1e-3f) continue;
    ConsiderRun(run, flat, best);
  }
  lastNearest_ = best.segment;
  size_t i = best.segment;
  Vec3 a = Flat(points_[i]), ab = Flat(points_[i + 1]) - a;
  float t = Clamp(Dot(flat - a, ab) / std::max(1e-9f, ab.SqrLength()), 0.0f, 1.0f);
  if (lateralOffset) *lateralOffset = Dot(flat - (a + ab * t), Cross(Vec3::Up(), ab.Normalized()));
  return distances_[i] + t * (distances_[i + 1] - distances_[i]);
}

Vec3 CoursePath::PointAt(float distance) const {
  if (empty()) return {};
  distance = Clamp(distance, 0.0f, length());
  size_t i = SegmentAt(distance);
  float span = std::max(1e-9f, distances_[i + 1] - distances_[i]);
  return Lerp(points_[i], points_[i + 1], (distance - distances_[i]) / span);
}

Vec3 CoursePath::DirectionAt(float distance) const {
  if (empty()) return Vec3::Forward();
  size_t i = SegmentAt(Clamp(distance, 0.0f, length()));
  return Flat(points_[i + 1] - points_[i]).Normalized();
}

namespace {
// A bend comes as a polygon, its segments' directions turning in steps at the
// corners: a short look that catches two corners reads a bend far tighter
// than the road's, and one that catches none reads a straight. The chord
// across a few metres either side turns smoothly instead.
constexpr float kChordHalf = 10.0f;

Vec3 ChordDirection(const CoursePath& path, float distance) {
  Vec3 chord = Flat(path.PointAt(distance + kChordHalf) - path.PointAt(distance - kChordHalf));
  return chord.SqrLength() > 1e-6f ? chord.Normalized() : path.DirectionAt(distance);
}
}  // namespace

float CoursePath::TurnAhead(float distance, float ahead) const {
  Vec3 from = ChordDirection(*this, distance), to = ChordDirection(*this, distance + ahead);
  return std::acos(Clamp(Dot(from, to), -1.0f, 1.0f)) * kRadToDeg;
}

namespace {
// Braking from the fastest speed any vehicle reaches takes far less than this.
constexpr float kMaxLookAhead = 2000.0f;
}  // namespace

float CoursePath::SafeSpeed(float distance, float ahead, float topSpeed, float grip) const {
  float safe = topSpeed;
  // Each bend ahead as an arc: radius from the heading change over a short step.
  // A whole count of steps bounds the loop: adding a step to a float as large
  // as an absurd look-ahead no longer changes it, and the loop never ended.
  const float step = 10.0f;
  if (!(ahead > 0)) return safe;
  const int steps = static_cast<int>(std::ceil(std::min(ahead, kMaxLookAhead) / step));
  for (int i = 0; i < steps; ++i) {
    const float s = static_cast<float>(i) * step;
    float turn = TurnAhead(distance + s, step) * kDegToRad;
    if (turn < 1e-3f) continue;
    float radius = step / turn;
    float cornering = std::sqrt(grip * 9.81f * radius) * kMsToKmh;
    // Further bends leave room to brake: allow the speed that can be shed by then.
    float brakingRoom = std::sqrt(cornering / kMsToKmh * cornering / kMsToKmh + 2 * 6.0f * s) * kMsToKmh;
    safe = std::min(safe, brakingRoom);
  }
  return safe;
}

float CoursePath::FastestTime(float topSpeed, float grip) const {
  if (empty() || !(topSpeed > 0)) return 0;
  float seconds = 0;
  const float step = 5.0f;
  for (float s = 0; s < length(); s += step) {
    float ds = std::min(step, length() - s);
    seconds += ds / (SafeSpeed(s, step, topSpeed, grip) / kMsToKmh);
  }
  return seconds;
}

}  // namespace tr
