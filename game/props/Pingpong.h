#pragma once
// Pulses its object between its own scale and 1.2 in x and y, 0.2 s each way, for ever.
#include "platform/core/Component.h"

class Pingpong : public tr::Component {
  TR_COMPONENT(Pingpong)

 public:
  void Start() override;
};
