// Barrels blast vehicles and hold the ground handling off for 10.5 s;
// boxes shatter; the slow-motion trigger's window; doors.
#include <gtest/gtest.h>

#include "game/props/BeamNG.h"
#include "game/props/BlastBarrel.h"
#include "game/props/CarDoor.h"
#include "game/props/WoodenBox.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/MeshRenderer.h"
#include "tests/platform/vehicle/VehicleTestKit.h"

namespace {

// Rolls vehicles into barrels, passes a tagged body through trigger volumes and turns a door, then
// reads the flags, renderers, colliders and clock left behind. The barrel's two flags are static
// and outlive a scene, so BarrelTest clears them both before and after each test. Its tests place
// a body with RollIn, wait in Hit for the blast flag, then count steps from there. TriggerPropTest
// makes its entries with teleports, so no driving physics is involved.
class BarrelTest : public ::testing::Test {
 protected:
  BarrelTest() {
    BlastBarrel::explodeNow = false;
    BlastBarrel::resetGroundCollision = false;
    scene.Ground(400);
    barrel = Barrel("Barrel", {0, 0.6f, 10});
  }
  ~BarrelTest() override {
    BlastBarrel::explodeNow = false;
    BlastBarrel::resetGroundCollision = false;
  }
  // The box is 1.2 high and centred at y = 0.6, so it stands on the ground. The effect starts
  // inactive, so finding it active later shows that a blast went off.
  BlastBarrel* Barrel(const std::string& name, tr::Vec3 at) {
    tr::Object* o = scene.StaticBox(name, at, {1, 1.2f, 1});
    o->AddComponent<tr::MeshRenderer>();
    auto* b = o->AddComponent<BlastBarrel>();
    b->explosionEffect = scene.world().CreateObject(name + "Fire");
    b->explosionEffect->SetActive(false);
    return b;
  }
  // Rolls a body into the barrel at 10 m/s.
  tr::Rigidbody* RollIn(tr::Object& body, float z = 4) {
    // The body must already carry a Rigidbody, as the pointer is used unchecked. The default z = 4
    // starts it 6 m short of the barrel at z = 10.
    auto* rb = body.GetComponent<tr::Rigidbody>();
    rb->Teleport({0, 0.7f, z}, tr::Quat::Identity());
    rb->SetVelocity({0, 0, 10});
    return rb;
  }
  // Watches a flag shared by every barrel, so it must be false on entry; left over from an earlier
  // blast, it would end the wait at once.
  bool Hit() {
    return scene.RunUntil(2, [&] { return BlastBarrel::explodeNow; });
  }
  physics_test::VehicleScene scene;
  BlastBarrel* barrel = nullptr;
};

TEST_F(BarrelTest, AVehicleIsBlastedUpAndTheGroundGraceLastsTenAndAHalfSeconds) {
  tr::VehicleController* car = scene.Car("Car", {0, 0.7f, 0});
  RollIn(car->gameObject());
  ASSERT_TRUE(Hit());
  EXPECT_TRUE(barrel->explosionEffect->activeSelf());
  EXPECT_FALSE(barrel->gameObject().GetComponent<tr::MeshRenderer>()->enabled());
  EXPECT_EQ(barrel->explodeObj, &car->gameObject());
  EXPECT_TRUE(BlastBarrel::resetGroundCollision);
  scene.Steps(20);
  EXPECT_GT(car->gameObject().transform.position().y, 1.5f);  // in the air
  scene.Steps(10);                                            // past 0.5 s
  EXPECT_FALSE(BlastBarrel::explodeNow);
  EXPECT_TRUE(BlastBarrel::resetGroundCollision);
  // This check and the next bracket the 10.5 s release: a flag dropped before about 10.1 s or
  // still held at about 10.7 s fails.
  scene.Steps(480);  // about 10.1 s after the blast
  EXPECT_TRUE(BlastBarrel::resetGroundCollision);
  scene.Steps(30);  // 10.7 s
  EXPECT_FALSE(BlastBarrel::resetGroundCollision);
}

TEST_F(BarrelTest, ASecondBlastRestartsThePushButTheFirstReleaseKeepsItsTime) {
  tr::VehicleController* car = scene.Car("Car", {0, 0.7f, 0});
  BlastBarrel* second = Barrel("Barrel2", {0, 0.6f, 60});
  RollIn(car->gameObject());
  ASSERT_TRUE(Hit());
  // Waits out the first push, so that the next Hit can only be answered by the second barrel.
  scene.Steps(250);  // 5 s on
  ASSERT_FALSE(BlastBarrel::explodeNow);
  RollIn(car->gameObject(), 54);
  ASSERT_TRUE(Hit());
  EXPECT_EQ(second->explodeObj, &car->gameObject());
  // The first blast's release still falls 10.5 s after it, inside the second's grace.
  ASSERT_TRUE(scene.RunUntil(8, [] { return !BlastBarrel::resetGroundCollision; }));
  // This is game time, not a difference, so 1.2 s allows for the roll-in before the first blast;
  // 10.4 to 13.0 s passes. A release counted from the second blast would come at least 15.5 s
  // after the first.
  float sinceFirst = tr::Time::time();
  EXPECT_NEAR(sinceFirst, 10.5f + 1.2f, 1.3f);
}

TEST_F(BarrelTest, ABodyWithoutAVehicleControllerDoesNothing) {
  tr::Rigidbody* crate = scene.Box("Crate", {0, 0.7f, 0}, {1.8f, 0.8f, 4.2f}, 300);
  RollIn(crate->gameObject());
  // The crate's front starts 3.4 m from the barrel's face (6 - 2.1 - 0.5), about 0.34 s at 10 m/s,
  // so the steps leave ample time for the contact.
  scene.Steps(100);
  EXPECT_FALSE(BlastBarrel::resetGroundCollision);
  EXPECT_FALSE(barrel->explosionEffect->activeSelf());
  EXPECT_TRUE(barrel->gameObject().GetComponent<tr::MeshRenderer>()->enabled());
}

TEST_F(BarrelTest, LeavingTheLevelInsideTheGraceClearsTheFlags) {
  tr::VehicleController* car = scene.Car("Car", {0, 0.7f, 0});
  RollIn(car->gameObject());
  ASSERT_TRUE(Hit());
  // Unloads while both flags are still set; being static, they would otherwise carry the blast
  // over into the next level.
  scene.world().UnloadScene();
  EXPECT_FALSE(BlastBarrel::explodeNow);
  EXPECT_FALSE(BlastBarrel::resetGroundCollision);
}

// A gravity-free body tagged "Player" waits at z = -10, clear of the props at the origin, and
// stays at the height it is given.
class TriggerPropTest : public ::testing::Test {
 protected:
  TriggerPropTest() {
    car = scene.Box("Car", {0, 1, -10}, {1.8f, 0.8f, 4}, 1200);
    car->SetUseGravity(false);
    car->gameObject().tag = "Player";
  }
  // Goes back outside first and steps there, so that a second call makes a fresh entry instead of
  // a continued stay. The car is left inside the trigger at the end.
  void DriveThrough(tr::Vec3 at) {
    car->Teleport({0, 1, -10}, tr::Quat::Identity());
    scene.Steps(2);
    car->Teleport(at, tr::Quat::Identity());
    scene.Steps(2);
  }
  physics_test::Scene scene;
  tr::Rigidbody* car = nullptr;
};

TEST_F(TriggerPropTest, AWoodenBoxShattersOnceAndStaysShattered) {
  tr::Object* box = scene.StaticBox("Box", {0, 1, 0}, {1.5f, 1.5f, 1.5f});
  // The box now has two BoxColliders: the solid one from StaticBox, which GetComponent returns
  // below, and this trigger, which reaches 0.75 m past each face.
  auto* trigger = box->AddComponent<tr::BoxCollider>();
  trigger->size = {3, 3, 3};
  trigger->SetTrigger(true);
  auto* props = box->AddComponent<WoodenBox>();
  props->woodMesh = {box->AddComponent<tr::MeshRenderer>()};
  props->blastEffect = scene.world().CreateObject("Splinters");
  props->blastEffect->SetActive(false);
  // An untagged body placed inside the trigger; without gravity it stays there for the steps that
  // follow.
  tr::Rigidbody* debris = scene.Box("Debris", {0, 1, 0}, {0.3f, 0.3f, 0.3f});
  debris->SetUseGravity(false);
  scene.Steps(3);
  EXPECT_TRUE(box->GetComponent<tr::BoxCollider>()->enabled());  // not the player: nothing
  // Takes the debris out, so that only the car can cause what comes next.
  debris->gameObject().SetActive(false);
  DriveThrough({0, 1, 0});
  EXPECT_FALSE(box->GetComponent<tr::BoxCollider>()->enabled());
  EXPECT_TRUE(trigger->enabled());
  EXPECT_FALSE(props->woodMesh[0]->enabled());
  EXPECT_TRUE(props->blastEffect->activeSelf());
  props->blastEffect->SetActive(false);  // the effect has played out
  DriveThrough({0, 1, 0});
  EXPECT_FALSE(box->GetComponent<tr::BoxCollider>()->enabled());
  EXPECT_FALSE(props->woodMesh[0]->enabled());
}

TEST_F(TriggerPropTest, SlowMotionLastsOneSecondOfGameTimeAndTheFirstRestoreEndsIt) {
  tr::Object* mainCamera = scene.world().CreateObject("MainCamera");
  mainCamera->tag = "MainCamera";
  mainCamera->AddComponent<tr::Camera>();
  tr::Object* gate = scene.StaticBox("SlowGate", {0, 1, 0}, {6, 3, 1}, true);
  auto* slow = gate->AddComponent<BeamNG>();
  slow->effectCam = scene.world().CreateObject("EffectCam");
  slow->effectCam->AddComponent<tr::Camera>();
  slow->effectCam->SetActive(false);
  DriveThrough({0, 1, 0});
  // The baseline must be unscaled time: game time itself runs at 0.3 here, so one game second
  // lasts about 3.33 s on this clock.
  float entered = tr::Time::unscaledTime();
  EXPECT_FLOAT_EQ(tr::Time::timeScale(), 0.3f);
  EXPECT_FALSE(mainCamera->activeSelf());
  EXPECT_TRUE(slow->effectCam->activeSelf());
  // Half a second of game time later the player passes again: a second restore is queued.
  while (tr::Time::unscaledTime() < entered + 1.67f) scene.engine.Frame(1.0 / 60);
  DriveThrough({0, 1, 0});
  while (tr::Time::timeScale() < 1 && tr::Time::unscaledTime() < entered + 8) scene.engine.Frame(1.0 / 60);
  // Also catches a restore that never came, since the loop above gives up after 8 s.
  EXPECT_FLOAT_EQ(tr::Time::timeScale(), 1);
  EXPECT_TRUE(mainCamera->activeSelf());
  EXPECT_FALSE(slow->effectCam->activeSelf());
  // The second entry's own restore would come at 1.67 + 3.33 = 5 s, far outside the tolerance.
  EXPECT_NEAR(tr::Time::unscaledTime() - entered, 1 / 0.3f, 0.15f);  // the first entry's restore
}

TEST(CarDoorTest, OpensToMinusSeventyAboutItsHingeAndClosesAtOnce) {
  tr::Engine engine;
  tr::Object* doorObject = engine.world().CreateObject("Door");
  doorObject->transform.SetLocalEulerAngles({0, 20, 10});
  auto* door = doorObject->AddComponent<CarDoor>();
  door->rotatetype = RotateType::Y;
  door->DoorOpen();
  // 1.5 s of frames lets the opening turn finish before the angles are read.
  for (int i = 0; i < 90; ++i) engine.Frame(1.0 / 60);
  tr::Vec3 open = doorObject->transform.localEulerAngles();
  // -70 reads back as 290. The target is absolute: turning by -70 from the starting 20 would give
  // 310 instead.
  EXPECT_NEAR(open.y, 290, 0.1f);
  EXPECT_NEAR(open.z, 10, 0.1f);
  door->DoorClose();
  // No frame runs after DoorClose, so the closed angle has to be set within the call itself.
  EXPECT_NEAR(doorObject->transform.localEulerAngles().y, 0, 0.1f);
  EXPECT_NEAR(doorObject->transform.localEulerAngles().z, 10, 0.1f);
  door->rotatetype = RotateType::Z;
  // Three non-zero angles, so that any axis left alone by the Z close would show; the whole
  // rotation is replaced by (270, 0, 0).
  doorObject->transform.SetLocalEulerAngles({12, 34, 56});
  door->DoorClose();
  tr::Vec3 shut = doorObject->transform.localEulerAngles();
  EXPECT_NEAR(shut.x, 270, 0.1f);
  EXPECT_NEAR(shut.y, 0, 0.1f);
  EXPECT_NEAR(shut.z, 0, 0.1f);
}

}  // namespace
