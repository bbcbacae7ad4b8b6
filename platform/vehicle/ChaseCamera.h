#pragma once
// Follows a target from behind and above with smoothing, looking a little
// above it. Runs after every other per-frame step so it sees the final pose.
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

  void SetTarget(Object* value);
  void LateUpdate() override;

 private:
  bool snapped_ = false;
};

}  // namespace tr
