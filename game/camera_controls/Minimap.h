#pragma once
// A second top-down follower: hangs over its player every frame, looking down along its heading.
#include "platform/core/Component.h"

class Minimap : public tr::Component {
  TR_COMPONENT(Minimap)

 public:
  tr::Object* player = nullptr;

  void LateUpdate() override;
};
