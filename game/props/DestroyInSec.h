#pragma once
// Removes its object `sec` seconds after its first frame (spent effects).
#include "platform/core/Component.h"

class DestroyInSec : public tr::Component {
  TR_COMPONENT(DestroyInSec)

 public:
  float sec = 2;

  void DestroyObject();
  void Start() override;
};
