// The AI holds its top speed and its lane through a hairpin, stops for what
// stands on its line, waits behind its drive gate, and the chain between two
// cars holds while they keep pace and breaks when the rear car brakes hard.
// The layer-8 rule lets cars and links pass through each other.
#include "platform/physics/ChainKeeper.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/physics/ChainBuilder.h"
#include "platform/physics/Joint.h"
#include "platform/vehicle/AIVehicleController.h"
#include "platform/vehicle/Autopilot.h"
#include "tests/platform/vehicle/VehicleTestKit.h"

namespace {

using physics_test::VehicleScene;
using tr::Vec3;

std::shared_ptr<const tr::CoursePath> StraightPath() {
  return std::make_shared<const tr::CoursePath>(std::vector<Vec3>{{0, 0, -40}, {0, 0, 1940}});
}

tr::AIVehicleController* Ai(tr::VehicleController* car, float maxSpeed) {
  auto* ai = car->gameObject().AddComponent<tr::AIVehicleController>();
  ai->SetPath(StraightPath());
  ai->maxSpeed = maxSpeed;
  return ai;
}

TEST(AiSpeedTest, ReachesAndHoldsItsTopSpeedOnAStraight) {
  for (float top : {40.0f, 72.0f, 150.0f}) {
    VehicleScene scene;
    scene.Road(2000);
    tr::VehicleController* car = scene.Car("Ai", {0, 1.0f, 0});
    Ai(car, top);
    ASSERT_TRUE(scene.RunUntil(40, [&] { return car->speed >= top - 2; })) << top << " km/h never reached";
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 250; ++i) {  // five seconds of holding
      scene.Steps(1);
      low = std::min(low, car->speed);
      high = std::max(high, car->speed);
    }
    EXPECT_GT(low, top - 3) << top;
    EXPECT_LT(high, top + 3) << top;
    EXPECT_NEAR(car->transform().position().x, 0.0f, 0.5f) << "keeps to the line";
  }
}

// A right-hand hairpin driven in the lane right of the centre line, its
// inside: steering at a point ahead used to cut it by nearly two metres,
// enough to put a wide vehicle's inner wheels off a road.
TEST(AiLineTest, HoldsItsLaneThroughAHairpin) {
  constexpr float kRadius = 48, kLane = 3;
  std::vector<Vec3> line{{0, 0, -40}};
  for (int i = 0; i <= 90; ++i) {
    float a = static_cast<float>(i) * 3.14159265f / 90;
    line.push_back({kRadius - kRadius * std::cos(a), 0, 100 + kRadius * std::sin(a)});
  }
  line.push_back({2 * kRadius, 0, -40});
  auto path = std::make_shared<const tr::CoursePath>(line);
  VehicleScene scene;
  scene.Road(300, 200);
  tr::VehicleController* car = scene.Car("Ai", {kLane, 1.0f, 0});
  auto* ai = car->gameObject().AddComponent<tr::AIVehicleController>();
  ai->SetPath(path);
  ai->maxSpeed = 100;
  ai->follower().lateralOffset = kLane;
  const float bendEnd = 140 + kRadius * 3.14159265f;
  float worst = 0, along = 0;
  for (int step = 0; step < 50 * 30 && along < bendEnd + 20; ++step) {
    scene.Steps(1);
    float lateral = 0;
    along = path->DistanceAlong(car->transform().position(), &lateral);
    if (along > 140 + 40 && along < bendEnd - 20) worst = std::max(worst, std::fabs(lateral - kLane));
  }
  EXPECT_GT(along, bendEnd) << "through the bend";
  EXPECT_LT(worst, 1.0f) << "metres off its lane at worst";
}

// The forward probe stops the AI short of what stands on its line, and
// leaves alone what it sees off the line from a bend (a tunnel's portal, a
// wall on the outside): the AI braked to 90 km/h for portals it never reached.
TEST(AiProbeTest, StopsForWhatIsOnItsLineAndNotForWhatItSeesFromABend) {
  {
    VehicleScene scene;
    scene.Road(400);
    scene.StaticBox("Crate", {0, 1, 80}, {3, 2, 1});
    tr::VehicleController* car = scene.Car("Ai", {0, 1.0f, 0});
    Ai(car, 72);
    scene.RunUntil(20, [] { return false; });
    EXPECT_LT(car->speed, 1.0f) << "stopped";
    EXPECT_LT(car->transform().position().z, 80 - 0.5f - 2.1f) << "short of the crate";
  }
  // 100 m north, then a 60 m left bend; a wall stands straight ahead of the bend's
  // start, 5 m outside the line.
  std::vector<Vec3> points{{0, 0, -40}, {0, 0, 100}};
  for (float a = 2; a <= 90; a += 2) {
    float r = a * tr::kDegToRad;
    points.push_back({-60 + 60 * std::cos(r), 0, 100 + 60 * std::sin(r)});
  }
  points.push_back({-400, 0, 160});
  VehicleScene scene;
  for (float x : {-400.0f, -200.0f, 0.0f}) scene.StaticBox("Ground", {x + 100, -0.5f, 100}, {200, 1, 300});
  scene.StaticBox("Wall", {0, 1, 125}, {2, 2, 1});
  tr::VehicleController* car = scene.Car("Ai", {0, 1.0f, 0});
  Ai(car, 72)->SetPath(std::make_shared<const tr::CoursePath>(points));
  ASSERT_TRUE(scene.RunUntil(20, [&] { return car->transform().position().z >= 90; }));
  float slowest = 1e9f;
  scene.RunUntil(3, [&] {
    slowest = std::min(slowest, car->speed);
    return car->transform().position().x < -30;
  });
  EXPECT_GT(slowest, 68.0f) << "the wall beside the bend did not slow it";
}

TEST(AiGateTest, StandsUntilTheGateOpensAndHearsTheFirstThrottle) {
  VehicleScene scene;
  scene.Road(600);
  tr::VehicleController* car = scene.Car("Ai", {0, 1.0f, 0});
  tr::AIVehicleController* ai = Ai(car, 60);
  bool open = false;
  ai->driveGate = [&open] { return open; };
  int throttleFrames = 0;
  tr::VehicleController::onThrottle = [&](tr::VehicleController& v) { throttleFrames += &v == car; };
  scene.Steps(150);
  EXPECT_LT(std::fabs(car->speed), 0.5f);
  EXPECT_EQ(throttleFrames, 0);
  open = true;
  scene.Steps(150);
  EXPECT_GT(car->speed, 30.0f);
  EXPECT_GT(throttleFrames, 0);
  tr::VehicleController::onThrottle = nullptr;
}

// Player behind, AI ahead, 8 m of chain over the 6.4 m between the player's front and the AI's rear.
class ChainDriveTest : public ::testing::Test {
 protected:
  ChainDriveTest() {
    scene.Road(1000);
    player = scene.Car("Player", {0, 1.0f, 0}, 8);
    ai = scene.Car("AiCar", {0, 1.0f, 11}, 8);
    scene.physics.IgnoreLayerCollision(8, 8, true);
    tr::Object* left = scene.world().CreateObject("ChainJointLeft", &player->gameObject());
    left->transform.SetLocalPosition({0, -0.35f, 2.3f});  // bumper height: the slack chain lies on the road
    tr::Object* right = scene.world().CreateObject("ChainJointRight", &ai->gameObject());
    right->transform.SetLocalPosition({0, -0.35f, -2.3f});
    chain = scene.world().CreateObject("Chain");
    tr::ChainBuilder::Build(scene.world(), *chain, *left, *right);
    aiDriver = Ai(ai, 65);
    playerDriver = Ai(player, 65);
  }
  int JointsLeft() const {
    int n = 0;
    for (tr::Object* link : chain->children()) n += link->GetComponent<tr::Joint>() != nullptr;
    return n;
  }
  VehicleScene scene;
  tr::VehicleController* player;
  tr::VehicleController* ai;
  tr::Object* chain;
  tr::AIVehicleController* aiDriver;
  tr::AIVehicleController* playerDriver;
};

TEST_F(ChainDriveTest, HoldsWhileBothDriveAtTheSameSpeed) {
  scene.Steps(600);
  EXPECT_GT(ai->speed, 60.0f);
  EXPECT_EQ(JointsLeft(), 20);
  for (tr::Object* link : chain->children()) {
    EXPECT_GT(link->transform.position().z, player->transform().position().z) << link->name;
    EXPECT_LT(link->transform.position().z, ai->transform().position().z) << link->name;
    EXPECT_GT(link->transform.position().y, -0.1f) << link->name << " sank into the road";
  }
}

TEST_F(ChainDriveTest, BreaksWhenTheRearCarBrakesHard) {
  ASSERT_TRUE(scene.RunUntil(20, [&] { return ai->speed > 63 && player->speed > 63; }));
  ASSERT_EQ(JointsLeft(), 20);
  playerDriver->SetEnabled(false);
  player->input = tr::DriveInput();
  player->input.brake = 1;
  EXPECT_TRUE(scene.RunUntil(3, [&] { return JointsLeft() < 20; })) << "chain never broke";
}

TEST_F(ChainDriveTest, AutopilotKeepsPaceOnceItsThrottleStartsTheAi) {
  playerDriver->SetEnabled(false);
  auto* autopilot = player->gameObject().AddComponent<tr::Autopilot>();
  autopilot->SetPath(StraightPath());
  autopilot->KeepPaceWith(ai);
  autopilot->SetOn(true);
  bool started = false;
  aiDriver->driveGate = [&started] { return started; };
  tr::VehicleController::onThrottle = [&](tr::VehicleController&) { started = true; };
  // Pulling away together opens the gap by no more than the chain's slack.
  float widest = 0;
  for (int i = 0; i < 750; ++i) {
    scene.Steps(1);
    widest = std::max(widest, chain->GetComponent<tr::ChainKeeper>()->span());
  }
  EXPECT_LT(widest, chain->GetComponent<tr::ChainKeeper>()->length());
  tr::VehicleController::onThrottle = nullptr;
  EXPECT_TRUE(started);
  EXPECT_GT(ai->speed, 60.0f);
  EXPECT_NEAR(player->speed, ai->speed, 4.0f);
  EXPECT_EQ(JointsLeft(), 20);
}

TEST(LayerRuleTest, CarsAndLinksPassThroughEachOtherOnlyInChainMode) {
  for (bool chainMode : {true, false}) {
    VehicleScene scene;
    scene.Road(300);
    scene.physics.IgnoreLayerCollision(8, 8, chainMode);
    // Posts nearer than the chain is long: it lies slack across the road, as behind a car.
    tr::Object* left = scene.StaticBox("PostLeft", {-3, 0.3f, 30}, {0.2f, 0.2f, 0.2f});
    tr::Object* right = scene.StaticBox("PostRight", {3, 0.3f, 30}, {0.2f, 0.2f, 0.2f});
    left->GetComponent<tr::BoxCollider>()->SetEnabled(false);
    right->GetComponent<tr::BoxCollider>()->SetEnabled(false);
    tr::Object* chain = scene.world().CreateObject("Chain");
    tr::ChainSettings settings;
    settings.breakForce = FLT_MAX;
    settings.linkSize = {0.3f, 0.3f, 0.4f};  // thick enough that riding over them shows
    tr::ChainBuilder::Build(scene.world(), *chain, *left, *right, settings);
    tr::VehicleController* car = scene.Car("Car", {0, 1.0f, 0}, 8);
    auto* ai = Ai(car, 40);
    ai->probeHeight = -10;  // no braking for the chain: it is what the car must cross
    scene.Steps(100);
    float restHeight = car->transform().position().y, highest = restHeight;
    ASSERT_TRUE(scene.RunUntil(15, [&] {
      highest = std::max(highest, car->transform().position().y);
      return car->transform().position().z > 45;
    }));
    if (chainMode) EXPECT_LT(highest - restHeight, 0.01f) << "wheels and body ignore the links";
    else EXPECT_GT(highest - restHeight, 0.03f) << "the wheels ride over the links";
    // A loose link dropped on the roof rests there only when the pair collides.
    car->canControl = false;
    car->SetSpeed(0);
    scene.Steps(20);
    tr::Rigidbody* loose = scene.Box("Loose", car->transform().position() + Vec3{0, 1.5f, 0}, {0.3f, 0.3f, 0.3f}, 5);
    loose->gameObject().SetLayer(8);
    scene.Steps(60);
    float above = loose->transform().position().y - car->transform().position().y;
    if (chainMode) EXPECT_LT(above, 0.0f);
    else EXPECT_GT(above, 0.3f);
  }
}

}  // namespace
