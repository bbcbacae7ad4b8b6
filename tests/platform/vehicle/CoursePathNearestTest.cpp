// Where a point lies along a course is the answer of the nearest segment (the
// first of equally near ones), however the points come: the quick search that
// starts near its last answer and skips far runs of segments must agree with
// a plain walk over every segment, on a course that winds back on itself.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>
#include <vector>

#include "platform/vehicle/CoursePath.h"

namespace {

struct Plain {
  float along;
  float side;
};

// Every segment, in order, keeping the first nearest: what the course must answer.
Plain Walk(const std::vector<tr::Vec3>& points, tr::Vec3 p) {
  float best = FLT_MAX, along = 0, side = 0, start = 0;
  tr::Vec3 flat{p.x, 0, p.z};
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    tr::Vec3 a{points[i].x, 0, points[i].z}, b{points[i + 1].x, 0, points[i + 1].z};
    tr::Vec3 ab = b - a;
    float t = tr::Clamp(tr::Dot(flat - a, ab) / std::max(1e-9f, ab.SqrLength()), 0.0f, 1.0f);
    tr::Vec3 closest = a + ab * t;
    float d = (flat - closest).SqrLength();
    float length = tr::Distance(points[i], points[i + 1]);
    if (d < best) {
      best = d;
      along = start + t * length;
      side = tr::Dot(flat - closest, tr::Cross(tr::Vec3::Up(), ab.Normalized()));
    }
    start += length;
  }
  return {along, side};
}

// A hairpin course: out, round a loop and back alongside, 4 m a point.
std::vector<tr::Vec3> Hairpin() {
  std::vector<tr::Vec3> points;
  for (int i = 0; i <= 100; ++i) points.push_back({0, 0, 4.0f * i});
  for (int i = 1; i <= 30; ++i) {
    float a = 3.14159265f * i / 30;
    points.push_back({20 - 20 * std::cos(a), 1, 400 + 20 * std::sin(a)});
  }
  for (int i = 1; i <= 100; ++i) points.push_back({40, 2, 400 - 4.0f * i});
  return points;
}

TEST(CoursePathNearestTest, AgreesWithAWalkOverEverySegment) {
  std::vector<tr::Vec3> points = Hairpin();
  tr::CoursePath path(points);
  std::mt19937 random(7);
  std::uniform_real_distribution<float> x(-30, 70), z(-30, 450);
  struct Route {
    const char* name;
    std::function<tr::Vec3(int)> at;
  };
  Route routes[] = {
      {"scattered", [&](int) { return tr::Vec3{x(random), 0, z(random)}; }},
      {"driving out and back", [](int i) { return i < 400 ? tr::Vec3{1, 0, float(i)} : tr::Vec3{39, 0, float(800 - i)}; }},
      {"on the vertices", [&points](int i) { return points[static_cast<size_t>(i) % points.size()]; }},
      {"midway between the legs", [](int i) { return tr::Vec3{20, 0, float(i % 400)}; }},
  };
  for (const Route& route : routes) {
    for (int i = 0; i < 800; ++i) {
      tr::Vec3 p = route.at(i);
      float side = 0;
      float along = path.DistanceAlong(p, &side);
      Plain expected = Walk(points, p);
      ASSERT_FLOAT_EQ(along, expected.along) << route.name << " at " << i;
      ASSERT_FLOAT_EQ(side, expected.side) << route.name << " at " << i;
    }
  }
}

}  // namespace
