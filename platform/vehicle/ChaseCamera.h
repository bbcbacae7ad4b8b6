#pragma once
// Follows a target from behind and above with smoothing, looking a little
// above it. Runs after every other per-frame step so it sees the final pose.
// Smoothing alone trails a moving target by its speed over `smoothing`: 7 m
// more at 150 km/h, twice the camera's distance at rest, and the car shrank
// with speed. So the trail is held to `mostLag` metres: turns and bumps are
// still eased, and the car keeps its size at speed.
#include "platform/core/Component.h"

namespace tr {

class ChaseCamera : public Component {
  TR_COMPONENT(ChaseCamera)
 public:
  Object* target = nullptr;
  float distance = 6.5f;
  float height = 2.5f;
  float lookHeight = 1.0f;
  float smoothing = 6.0f;  // per second; higher follows more tightly
  float mostLag = 2.5f;    // metres the camera may trail where it would sit

  void SetTarget(Object* value);
  void LateUpdate() override;

 private:
  bool snapped_ = false;
};

}  // namespace tr
