/*
 * Swings a door by rewriting its local Euler angles. Opening starts a linear tween and returns at
 * once, while closing sets the final angles directly. WithHinge works out the target pose by
 * changing the hinge's angle alone, except for the fixed pose of a closing Z hinge.
 */
#include "game/props/CarDoor.h"

#include "game/state/AudioClipManager.h"
#include "platform/core/Object.h"
#include "platform/core/Tween.h"

namespace {
constexpr int kDoorOpenSound = 7;
constexpr int kDoorCloseSound = 8;
constexpr float kOpenAngle = -70;
constexpr float kOpenSeconds = 1;

void PlaySound(int index) {
  // Without a clip player the door still moves, just silently.
  if (AudioClipManager* sounds = AudioClipManager::Instance()) sounds->Play(index);
}

// The door's local Euler angles with the hinge axis's angle replaced.
tr::Vec3 WithHinge(tr::Vec3 euler, RotateType axis, float angle) {
  switch (axis) {
    case RotateType::X:
      euler.x = angle;
      break;
    case RotateType::Y:
      euler.y = angle;
      break;
    case RotateType::Z:
      euler.z = angle;
      break;
  }
  return euler;
}

}  // namespace

void CarDoor::DoorOpen() {
  PlaySound(kDoorOpenSound);
  // A Y hinge at (-90, 20, 0) gets the target (-90, -70, 0): the angle is replaced, not added to.
  tr::Vec3 open = WithHinge(transform().localEulerAngles(), rotatetype, kOpenAngle);
  tr::Tweens::RotateLocal(&gameObject(), open, kOpenSeconds).SetEase(tr::Ease::Linear);
}

void CarDoor::DoorClose() {
  PlaySound(kDoorCloseSound);
  // A Z hinge closes to the door's fitted pose, whatever its other angles were.
  tr::Vec3 shut =
      rotatetype == RotateType::Z ? tr::Vec3{-90, 0, 0} : WithHinge(transform().localEulerAngles(), rotatetype, 0);
  transform().SetLocalEulerAngles(shut);
}

TR_REGISTER(CarDoor, tr::Component) {
  r.Field("rotatetype", &CarDoor::rotatetype);
  r.Op("DoorOpen", &CarDoor::DoorOpen);
  r.Op("DoorClose", &CarDoor::DoorClose);
}
