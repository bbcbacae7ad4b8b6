#pragma once
// Hides its object's mesh before the first frame; a collider on it stays (invisible walls, trigger boxes).
#include "platform/core/Component.h"

class DisableMesh : public tr::Component {
  TR_COMPONENT(DisableMesh)

 public:
  void Start() override;
};
