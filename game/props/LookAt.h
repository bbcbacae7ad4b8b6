#pragma once
// The hover marker: rides 2 units above the player's vehicle, turned to face its target.
#include "platform/core/Component.h"

class LookAt : public tr::Component {
  TR_COMPONENT(LookAt)

 public:
  tr::Object* target = nullptr;

  void LateUpdate() override;
};
