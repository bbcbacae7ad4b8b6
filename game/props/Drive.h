#pragma once
// Moves its object along its forward axis and turns it about its vertical
// axis by the keyboard or controller axes: a free test mover.
#include "platform/core/Component.h"

class Drive : public tr::Component {
  TR_COMPONENT(Drive)

 public:
  float speed = 0;          // units per second at full vertical axis
  float rotationSpeed = 0;  // degrees per second at full horizontal axis

  void Update() override;
};
