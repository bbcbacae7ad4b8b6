#pragma once
// A traffic vehicle shuttling between two turning triggers: it drives along
// its own downward axis (its model lies on its back, nose along local -y),
// turns to a parent-relative heading at "TrafficTrigger1" and to a world
// heading at "TrafficTrigger2".
#include "platform/core/Component.h"

class Traffic : public tr::Component {
  TR_COMPONENT(Traffic)

 public:
  float speed = 500;             // units per second along local -y
  tr::Object* moveTo = nullptr;  // editor reference; nothing reads it

  void Update() override;
  void OnTriggerEnter(tr::Collider& other) override;
};
