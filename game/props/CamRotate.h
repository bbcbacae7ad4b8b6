#pragma once
// Circles its object around a target at its own height, one radian per
// second of game time, always facing the target (menu show-room cameras).
#include "platform/core/Component.h"

class CamRotate : public tr::Component {
  TR_COMPONENT(CamRotate)

 public:
  tr::Object* target = nullptr;  // the object circled
  float distance = 0.5f;         // from the target, in the ground plane
  float speed = 3;               // kept for the scene data; the circling rate is fixed

  void LateUpdate() override;
};
