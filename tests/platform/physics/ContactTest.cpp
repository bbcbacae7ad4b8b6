// Trigger and collision callbacks, the layer collision matrix, ray casts and
// the flat grid road pieces are made of.
#include <gtest/gtest.h>

#include <limits>

#include "platform/physics/Physics.h"
#include "tests/platform/physics/PhysicsTestKit.h"

namespace {

using physics_test::HookRecorder;
using physics_test::Scene;
using tr::Vec3;

// A body whose shape is two boxes on child objects, driven through a trigger gate.
class TriggerTest : public ::testing::Test {
 protected:
  TriggerTest() {
    scene.physics.SetGravity({0, 0, 0});
    gate = scene.StaticBox("Gate", {0, 0, 10}, {4, 4, 1}, true)->AddComponent<HookRecorder>();
    tr::Object* car = scene.world().CreateObject("Car");
    for (float x : {-0.6f, 0.6f}) {
      tr::Object* part = scene.world().CreateObject(x < 0 ? "Left" : "Right", car);
      part->transform.SetLocalPosition({x, 0, 0});
      part->AddComponent<tr::BoxCollider>()->size = {1, 1, 2};
      parts.push_back(part->AddComponent<HookRecorder>());
    }
    body = car->AddComponent<tr::Rigidbody>();
    carHooks = car->AddComponent<HookRecorder>();
    carHooks->SetEnabled(false);  // callbacks reach disabled components too
  }
  Scene scene;
  HookRecorder* gate;
  HookRecorder* carHooks;
  std::vector<HookRecorder*> parts;
  tr::Rigidbody* body;
};

TEST_F(TriggerTest, ACompoundBodyEntersAndExitsOncePerPass) {
  scene.Steps(1);
  body->SetVelocity({0, 0, 10});
  scene.Steps(100);  // through the gate and 8 m beyond
  EXPECT_EQ(gate->Count("TriggerEnter:Left") + gate->Count("TriggerEnter:Right"), 1);
  EXPECT_EQ(gate->Count("TriggerExit:Left") + gate->Count("TriggerExit:Right"), 1);
  EXPECT_EQ(carHooks->Count("TriggerEnter:Gate"), 1);
  EXPECT_EQ(carHooks->Count("TriggerExit:Gate"), 1);
  EXPECT_EQ(parts[0]->Count("TriggerEnter:Gate") + parts[1]->Count("TriggerEnter:Gate"), 1);
  // Back through: a second entry.
  body->SetVelocity({0, 0, -10});
  scene.Steps(100);
  EXPECT_EQ(carHooks->Count("TriggerEnter:Gate"), 2);
}

TEST_F(TriggerTest, TeleportingIntoTheTriggerFiresOnTheNextStep) {
  scene.Steps(2);
  tr::Physics::Teleport(body->gameObject(), {0, 0, 10}, tr::Quat::Identity());
  EXPECT_EQ(carHooks->Count("TriggerEnter:Gate"), 0);
  scene.Steps(1);
  EXPECT_EQ(carHooks->Count("TriggerEnter:Gate"), 1);
  EXPECT_EQ(body->velocity(), Vec3{});
}

TEST_F(TriggerTest, ADisabledTriggerStopsReporting) {
  gate->gameObject().GetComponent<tr::BoxCollider>()->SetEnabled(false);
  scene.Steps(1);
  body->SetVelocity({0, 0, 10});
  scene.Steps(100);
  EXPECT_TRUE(carHooks->events.empty());
}

TEST(CollisionTest, LandingReportsTheGroundWithAnUpwardNormal) {
  Scene scene;
  scene.Ground();
  tr::Rigidbody* box = scene.Box("Crate", {0, 1, 0});
  auto* hooks = box->gameObject().AddComponent<HookRecorder>();
  auto* groundHooks = scene.world().Find("Ground")->AddComponent<HookRecorder>();
  scene.Steps(50);
  EXPECT_EQ(hooks->Count("CollisionEnter:Ground"), 1);
  EXPECT_EQ(groundHooks->Count("CollisionEnter:Crate"), 1);
  EXPECT_GT(hooks->lastCollision.normal.y, 0.9f);
  EXPECT_NEAR(hooks->lastCollision.point.y, 0.0f, 0.05f);
  EXPECT_NEAR(box->transform().position().y, 0.5f, 0.05f);
  box->SetVelocity({0, 8, 0});
  scene.Steps(5);
  EXPECT_EQ(hooks->Count("CollisionExit:Ground"), 1);
}

TEST(LayerTest, IgnoredPairsPassThroughAndTheRuleTakesEffectAtOnce) {
  Scene scene;
  scene.Ground();
  tr::Rigidbody* lower = scene.Box("Lower", {0, 0.5f, 0});
  tr::Rigidbody* upper = scene.Box("Upper", {0, 2.0f, 0});
  lower->gameObject().SetLayer(8);
  upper->gameObject().SetLayer(8);
  scene.physics.IgnoreLayerCollision(8, 8, true);
  scene.Steps(60);
  EXPECT_NEAR(upper->transform().position().y, 0.5f, 0.05f) << "passed through and rests on the ground";
  // Turn the rule off while they overlap, then lift one: they collide again.
  scene.physics.IgnoreLayerCollision(8, 8, false);
  EXPECT_FALSE(tr::Physics::GetIgnoreLayerCollision(8, 8));
  upper->Teleport({0, 2.0f, 0}, tr::Quat::Identity());
  scene.Steps(60);
  EXPECT_NEAR(upper->transform().position().y, 1.5f, 0.05f) << "stacked on the lower box";
  // And back off: the stack collapses at once.
  tr::Physics::IgnoreLayerCollision(8, 8, true);
  scene.Steps(60);
  EXPECT_NEAR(upper->transform().position().y, 0.5f, 0.05f);
}

TEST(RaycastTest, FirstHitHonoursTheMaskAndSkipsTheColliderItStartsIn) {
  Scene scene;
  scene.Ground();
  tr::Object* shelf = scene.StaticBox("Shelf", {0, 2, 0}, {2, 0.2f, 2});
  shelf->SetLayer(3);
  tr::Object* car = scene.StaticBox("Car", {0, 5, 0}, {2, 1, 4});
  scene.Steps(1);
  tr::RaycastHit hit;
  ASSERT_TRUE(tr::Physics::Raycast({0, 5, 0}, {0, -1, 0}, 100, hit));
  EXPECT_EQ(hit.object(), shelf);
  EXPECT_NEAR(hit.distance, 5 - 2.1f, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
  ASSERT_TRUE(tr::Physics::Raycast({0, 5, 0}, {0, -1, 0}, 100, hit, ~(1u << 3)));
  EXPECT_EQ(hit.object()->name, "Ground");
  EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
  EXPECT_FALSE(tr::Physics::Raycast({0, 5, 0}, {0, -1, 0}, 1.0f)) << "a short probe from inside the car finds nothing";
  EXPECT_TRUE(tr::Physics::Raycast({0, 10, 0}, {0, -1, 0}, 6.0f, hit));
  EXPECT_EQ(hit.object(), car);
}

// The road pieces of the tests and the menu: the grid covers exactly its
// cells, and a grid it cannot make is refused out loud rather than half built.
TEST(FlatGridTest, CoversItsCellsAndRefusesAGridWithoutCells) {
  Scene scene;
  tr::Object* road = scene.world().CreateObject("Road");
  auto* mesh = road->AddComponent<tr::MeshCollider>();
  mesh->SetFlatGrid(3, 2, 10);
  EXPECT_EQ(mesh->vertices.size(), 12u);
  EXPECT_EQ(mesh->indices.size(), 36u);
  scene.Steps(1);
  for (tr::Vec3 inside : {tr::Vec3{-14.9f, 5, 0.1f}, tr::Vec3{14.9f, 5, 19.9f}, tr::Vec3{0, 5, 10}}) {
    tr::RaycastHit hit;
    ASSERT_TRUE(tr::Physics::Raycast(inside, {0, -1, 0}, 10, hit)) << inside.x << ", " << inside.z;
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f) << "faces up";
  }
  EXPECT_FALSE(tr::Physics::Raycast({15.1f, 5, 10}, {0, -1, 0}, 10));
  EXPECT_FALSE(tr::Physics::Raycast({0, 5, -0.1f}, {0, -1, 0}, 10));

  for (float cell : {0.0f, -10.0f, std::numeric_limits<float>::quiet_NaN()}) {
    ::testing::internal::CaptureStderr();
    mesh->SetFlatGrid(3, 2, cell);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find("flat grid of Road"), std::string::npos) << cell;
    EXPECT_TRUE(mesh->vertices.empty());
    EXPECT_TRUE(mesh->indices.empty());
  }
  ::testing::internal::CaptureStderr();
  mesh->SetFlatGrid(0, 2, 10);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("flat grid of Road"), std::string::npos);
}

// A ray that starts inside a sloped road piece's bounds (a car's ground probe
// on a hill) still hits the surface: a triangle mesh has no inside.
TEST(MeshRayTest, HitsASlopeFromInsideItsBounds) {
  Scene scene;
  tr::Object* road = scene.world().CreateObject("Slope");
  auto* mesh = road->AddComponent<tr::MeshCollider>();
  mesh->vertices = {{-5, 0, 0}, {5, 0, 0}, {-5, 6, 20}, {5, 6, 20}};
  mesh->indices = {0, 2, 1, 1, 2, 3};
  scene.Steps(1);
  tr::RaycastHit hit;
  ASSERT_TRUE(tr::Physics::Raycast({0, 4, 10}, {0, -1, 0}, 5, hit));
  EXPECT_NEAR(hit.point.y, 3.0f, 1e-3f);
}

}  // namespace
