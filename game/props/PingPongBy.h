#pragma once
// PingPong: pulses its object between its own scale and that scale
// multiplied by X and Y, for ever. (Its file name differs from Pingpong's,
// which scales to fixed values, by more than letter case, so the two files
// can live side by side on any file system.)
#include "platform/core/Component.h"
#include "platform/core/Easing.h"

class PingPong : public tr::Component {
  TR_COMPONENT(PingPong)

 public:
  float X = 1.3f;
  float Y = 1.3f;
  float time = 0.3f;  // seconds each way
  tr::Ease effectType = tr::Ease::InQuad;

  int EaseNumber() const { return static_cast<int>(effectType); }  // its place in tr::Ease
  void SetEaseNumber(int value);

  void Start() override;
};
