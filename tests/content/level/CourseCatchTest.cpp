// Whatever leaves the road lands on "Ground": beside every stretch of every
// course, far out to either side, before the start and past the run-out,
// something tagged "Ground" lies below. And a car that is steered off at
// its top speed touches it and crashes, well above the world's floor.
#include <gtest/gtest.h>

#include <string>

#include "content/level/CourseLine.h"
#include "content/level/CourseTable.h"
#include "content/level/LevelCourses.h"
#include "game/level/GameManager.h"
#include "game/level/PlayerManager.h"
#include "platform/engine/Engine.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/vehicle/DrivingSession.h"
#include "platform/vehicle/VehicleController.h"
#include "tests/game/level/CourseTestKit.h"

namespace {

// Looks through whatever stands over the spot (a road passing by, a tunnel
// roof, a ramp) down to the "Ground" that lies under it.
bool GroundBelow(tr::Vec3 point) {
  tr::Vec3 from = point + tr::Vec3{0, 400, 0};
  for (int layers = 0; layers < 8; ++layers) {
    tr::RaycastHit hit;
    if (!tr::Physics::Raycast(from, {0, -1, 0}, 1000, hit)) return false;
    const tr::Object* object = hit.object();
    if (object && object->tag == "Ground") return true;
    from = hit.point - tr::Vec3{0, 0.05f, 0};
  }
  return false;
}

TEST(CourseCatchTest, GroundLiesBelowEverythingAroundEveryCourse) {
  for (int level = 1; level <= content::kLevelCount; ++level) {
    tr::Engine engine;
    tr::PhysicsWorld physics(engine);
    tr::Object* root = engine.world().CreateObject("Level");
    content::BuildLevelCourse(engine.world(), level, *root);
    content::CourseLine line = content::LayCourse(content::ParsePieces(content::CourseTable()[level - 1].pieces, level));
    int holes = 0;
    for (float d = line.Begin(); d <= line.End(); d += 25) {
      content::LineSample at = line.At(d);
      for (float side : {-400.0f, -60.0f, -15.0f, 15.0f, 60.0f, 400.0f}) holes += !GroundBelow(at.position + at.Right() * side);
    }
    for (float beyond : {50.0f, 400.0f}) {
      holes += !GroundBelow(line.At(line.Begin()).position - line.At(line.Begin()).Forward() * beyond);
      holes += !GroundBelow(line.At(line.End()).position + line.At(line.End()).Forward() * beyond);
    }
    EXPECT_EQ(holes, 0) << "level " << level;
  }
}

// The fastest garage car at full speed, steered off on a straight and in a bend.
// The autopilot takes the last level's bends a little under 150 km/h, so 140 is
// as fast as it holds there. Out of the first tunnel: inside, its walls keep
// the car on the road.
TEST(CourseCatchTest, ACarSteeredOffAtTopSpeedCrashesOnTheTerrain) {
  content::CourseLine line = content::LayCourse(content::ParsePieces(content::CourseTable()[34].pieces, 35));
  ASSERT_FALSE(line.tunnels.empty());
  float pastTunnel = line.tunnels.front().end() + 10;
  auto along = [&](tr::Vec3 at) {
    float nearest = 1e30f, metres = 0;
    for (const content::LineSample& sample : line.samples) {
      float d = tr::Distance(sample.position, at);
      if (d < nearest) nearest = d, metres = sample.distance;
    }
    return metres;
  };
  for (float steer : {1.0f, -1.0f}) {
    course_test::LevelFixture level(35, true, 29);
    level.ToGo();
    level.Autopilot();
    ASSERT_TRUE(level.RunUntil(60, [&] {
      return level.Player()->speed > 140 && along(level.Body().transform.position()) > pastTunnel;
    }));
    tr::StopAutopilot(*level.Player());
    bool touched = level.RunUntil(10, [&] {
      level.Player()->input.throttle = 1;
      level.Player()->input.steer = steer;
      return PlayerManager::isCollided;
    });
    EXPECT_TRUE(touched) << steer;
    EXPECT_GT(level.Body().transform.position().y, level.physics.floorY() + 100) << steer;
    level.Seconds(2.2f);
    EXPECT_TRUE(GameManager::_instance->isLevelFail || GameManager::_instance->isPreLevelFail) << steer;
  }
}

}  // namespace
