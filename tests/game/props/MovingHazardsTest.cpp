// Trains run until five seconds after their stop trigger; traffic shuttles
// between its two turning triggers.
#include <gtest/gtest.h>

#include "game/props/MoveTrain.h"
#include "game/props/Traffic.h"
#include "platform/core/Animator.h"
#include "tests/platform/physics/PhysicsTestKit.h"

namespace {

class TrainTest : public ::testing::Test {
 protected:
  TrainTest() {
    tr::Rigidbody* body = scene.Box("Train", {0, 2, 0}, {3, 3, 12}, 20000);
    body->SetKinematic(true);
    train = body->gameObject().AddComponent<MoveTrain>();
    train->moveUnitsperSeccond = {0, 0, 10};
    barrier = scene.world().CreateObject("Barrier");
    barrier->AddComponent<tr::Animator>()->SetEnabled(false);
    train->trainStoperAnim = barrier;
    scene.StaticBox("Stop", {0, 2, 60}, {4, 4, 1}, true)->tag = "TrainCube";
  }
  float Z() const { return train->transform().position().z; }
  physics_test::Scene scene;
  MoveTrain* train = nullptr;
  tr::Object* barrier = nullptr;
};

TEST_F(TrainTest, RunsOnFiveSecondsPastItsStopThenStaysPut) {
  scene.Steps(50);  // 1 s at 10 m/s
  EXPECT_NEAR(Z(), 10, 0.3f);
  EXPECT_EQ(MoveTrain::_instance, train);
  // The nose (6 m ahead of the centre) meets the stop at about z = 54, 5.4 s in.
  scene.Steps(225);
  EXPECT_TRUE(barrier->GetComponent<tr::Animator>()->enabled());
  EXPECT_TRUE(train->moveTrain);
  scene.Steps(250);  // to 10.5 s: the halt came at about 10.4 s
  EXPECT_FALSE(train->moveTrain);
  float stopped = Z();
  EXPECT_NEAR(stopped, 104, 1.5f);
  scene.Steps(200);
  EXPECT_FLOAT_EQ(Z(), stopped);
}

TEST_F(TrainTest, ATrainSetNotToMoveNeverReachesItsStop) {
  train->moveTrain = false;
  scene.Steps(600);
  EXPECT_FLOAT_EQ(Z(), 0);
  EXPECT_FALSE(barrier->GetComponent<tr::Animator>()->enabled());
}

TEST_F(TrainTest, TheVelocityFollowsItsFrame) {
  train->transform().SetEulerAngles({0, 90, 0});  // own +z is world +x
  scene.Steps(50);
  EXPECT_NEAR(train->transform().position().x, 10, 0.3f);
  train->space = tr::Space::World;
  scene.Steps(50);
  EXPECT_NEAR(Z(), 10, 0.3f);
}

class TrafficTest : public ::testing::Test {
 protected:
  TrafficTest() {
    tr::Rigidbody* body = scene.Box("Van", {0, 1, 0}, {2, 4, 2}, 2000);
    body->SetKinematic(true);
    body->transform().SetEulerAngles({-90, 0, 0});  // lying on its back, nose (local -y) along +z
    van = body->gameObject().AddComponent<Traffic>();
  }
  float Z() const { return van->transform().position().z; }
  physics_test::Scene scene;
  Traffic* van = nullptr;
};

TEST_F(TrafficTest, WithoutTriggersItDrivesOnAtItsDefaultSpeed) {
  scene.Steps(10);
  EXPECT_NEAR(Z(), 100, 0.5f);  // 500 units a second
}

TEST_F(TrafficTest, ShuttlesBetweenItsTwoTurningTriggers) {
  van->speed = 10;
  scene.StaticBox("TurnAhead", {0, 1, 30}, {6, 4, 1}, true)->tag = "TrafficTrigger1";
  scene.StaticBox("TurnBehind", {0, 1, -30}, {6, 4, 1}, true)->tag = "TrafficTrigger2";
  float lowest = 0, highest = 0;
  int reversals = 0;
  float last = Z(), direction = 1;
  for (int step = 0; step < 1500; ++step) {  // 30 s: 300 m of driving
    scene.Steps(1);
    float now = Z();
    if ((now - last) * direction < 0) {
      direction = -direction;
      ++reversals;
    }
    last = now;
    lowest = std::min(lowest, now);
    highest = std::max(highest, now);
  }
  EXPECT_GE(reversals, 4);
  EXPECT_LT(highest, 32);
  EXPECT_GT(lowest, -32);
  EXPECT_GT(highest, 27);
  EXPECT_LT(lowest, -27);
}

}  // namespace
