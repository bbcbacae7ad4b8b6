// The course path's measures: distance along, lateral offset, the line
// ahead, bends, and the fastest time; and the gearbox's refusals and kickdown.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/vehicle/CoursePath.h"
#include "platform/vehicle/Drivetrain.h"

namespace {

using tr::Vec3;

// An L: 100 m north, then 100 m east.
tr::CoursePath LPath() { return tr::CoursePath({{0, 0, 0}, {0, 0, 100}, {100, 0, 100}}); }

TEST(CoursePathTest, MeasuresDistanceAlongAndOffsetFromTheLine) {
  tr::CoursePath path = LPath();
  EXPECT_FLOAT_EQ(path.length(), 200);
  struct Case {
    Vec3 point;
    float along, offset;
  } cases[] = {
      {{0, 5, 40}, 40, 0},     // height does not count
      {{3, 0, 40}, 40, 3},     // right of a northbound line is +x
      {{-2, 0, 40}, 40, -2},
      {{50, 0, 96}, 150, 4},   // right of the eastbound leg is -z
      {{0, 0, -10}, 0, 0},     // before the start clamps to it
  };
  for (const Case& c : cases) {
    float offset = 0;
    EXPECT_NEAR(path.DistanceAlong(c.point, &offset), c.along, 1e-3f);
    EXPECT_NEAR(offset, c.offset, 1e-3f);
  }
  EXPECT_EQ(path.PointAt(150), (Vec3{50, 0, 100}));
  EXPECT_EQ(path.PointAt(500), (Vec3{100, 0, 100}));
  EXPECT_EQ(path.DirectionAt(150), Vec3::Right());
}

TEST(CoursePathTest, SlowsOnlyForBendsAndTimesTheCourse) {
  tr::CoursePath path = LPath();
  EXPECT_FLOAT_EQ(path.SafeSpeed(10, 30, 150), 150) << "straight ahead";
  EXPECT_LT(path.SafeSpeed(95, 30, 150), 60.0f) << "a right angle just ahead";
  tr::CoursePath straight({{0, 0, 0}, {0, 0, 1000}});
  EXPECT_NEAR(straight.FastestTime(72), 50.0f, 0.01f);
  EXPECT_GT(path.FastestTime(72), 10.0f);
}

// A 200 m bend laid as the course lays it, a waypoint every 2 degrees (7 m),
// reads as 200 m wherever the car is: a look that caught two corners read it
// as 143 m and braked a car at 140 km/h in pulses, one a waypoint.
TEST(CoursePathTest, ABendDrawnAsAPolygonReadsItsOwnRadiusAllAlong) {
  constexpr float kRadius = 200, kStepDegrees = 2;
  std::vector<Vec3> points{{0, 0, -100}};
  for (float a = 0; a <= 90; a += kStepDegrees) {
    float r = a * tr::kDegToRad;
    points.push_back({kRadius - kRadius * std::cos(r), 0, kRadius * std::sin(r)});
  }
  tr::CoursePath bend(points);
  float cornering = std::sqrt(0.9f * 9.81f * kRadius) * 3.6f;
  for (float at = 110; at < 350; at += 1.3f) {
    EXPECT_NEAR(bend.SafeSpeed(at, 10, 200), cornering, cornering * 0.03f) << at << " m along";
  }
}

TEST(CoursePathTest, TooFewPointsMakeAnEmptyPath) {
  ::testing::internal::CaptureStderr();
  tr::CoursePath path({{1, 0, 1}, {1, 0, 1}});
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("two distinct waypoints"), std::string::npos);
  EXPECT_TRUE(path.empty());
  EXPECT_EQ(path.length(), 0);
  EXPECT_EQ(path.DistanceAlong({5, 0, 5}), 0);
}

TEST(DrivetrainTest, ShiftsWithADelayWithoutDriveAndRefusesMissingGears) {
  tr::VehicleTuning tuning;
  tr::Drivetrain gearbox(tuning);
  EXPECT_GT(gearbox.Update(0.02f, 0, 1), 0.0f) << "the slipping clutch pulls away in first";
  gearbox.ShiftTo(-1);
  EXPECT_EQ(gearbox.gear(), -1);
  EXPECT_EQ(gearbox.Update(0.02f, 0, 1), 0.0f) << "no drive while shifting";
  for (int i = 0; i < 15; ++i) gearbox.Update(0.02f, 0, 1);
  EXPECT_LT(gearbox.Update(0.02f, 0, 1), 0.0f) << "reverse pushes backwards";
  ::testing::internal::CaptureStderr();
  gearbox.ShiftTo(9);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("gear 9 refused"), std::string::npos);
  EXPECT_EQ(gearbox.gear(), -1);
  EXPECT_EQ(gearbox.TorqueAt(tuning.maxEngineRpm), 0.0f) << "rev limiter";
}

// Slowed for a bend in fourth, the pedal floored takes third, which pulls
// harder and does not go straight back up; a part throttle keeps fourth.
TEST(DrivetrainTest, AFlooredPedalKicksDownAGearThatHasRoomBelowItsShiftPoint) {
  tr::VehicleTuning tuning;
  struct Case {
    float throttle;
    float kmh;
    int gear;
  } cases[] = {{1, 90, 3}, {0.6f, 90, 4}, {1, 110, 4}};
  for (const Case& c : cases) {
    tr::Drivetrain gearbox(tuning);
    gearbox.ShiftTo(4);
    for (int i = 0; i < 100; ++i) gearbox.Update(0.02f, c.kmh / 3.6f, c.throttle);
    EXPECT_EQ(gearbox.gear(), c.gear) << c.throttle << " at " << c.kmh << " km/h";
  }
}

}  // namespace
