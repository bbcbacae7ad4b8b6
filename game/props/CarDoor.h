#pragma once
// A vehicle door on a hinge: opening swings it to -70 degrees about its
// hinge axis over a second, closing snaps it shut; each plays its door clip.
#include "platform/core/Component.h"
#include "platform/core/Register.h"

enum class RotateType { X = 0, Y = 1, Z = 2 };

class CarDoor : public tr::Component {
  TR_COMPONENT(CarDoor)

 public:
  RotateType rotatetype = RotateType::X;  // the hinge axis

  void DoorOpen();
  void DoorClose();
};

TR_ENUM(RotateType, {"X", 0}, {"Y", 1}, {"Z", 2})
