#pragma once
// Emergency lights: red, white and blue take turns, one lit at a time, each
// for `lightDelay` seconds, for ever.
#include <vector>

#include "platform/core/Component.h"

namespace tr {
class Light;
}

class AmbulanceLight : public tr::Component {
  TR_COMPONENT(AmbulanceLight)

 public:
  std::vector<tr::Light*> lights;  // red, white, blue
  float lightDelay = 0.2f;         // seconds each light stays on
  float intensityOfLights = 2;     // of the lit one

  void Start() override;

 private:
  tr::Routine Cycle();
};
