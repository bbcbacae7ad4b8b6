#pragma once
// A pedal's sound: it plays while the pedal is held. Pressed while the car is
// in reverse (when the scene has its "GasAccel" pedal) it waits two seconds
// of game time and then loops; letting go silences it either way.
#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/Register.h"
#include "platform/ui/PointerHandler.h"

namespace tr {
class AudioSource;
}

class ControllsSound : public tr::Component, public tr::PointerHandler {
  TR_COMPONENT(ControllsSound)

 public:
  tr::AudioSource* mySound = nullptr;
  const tr::AudioClip* myClip = nullptr;

  static constexpr float kReverseDelay = 2;

  // The scheduled step of a press in reverse.
  void PlayReverseSound();

  void OnPointerDown(const tr::PointerEvent& event) override;
  void OnPointerUp(const tr::PointerEvent& event) override;

 private:
  void Sound(bool looping);
};
