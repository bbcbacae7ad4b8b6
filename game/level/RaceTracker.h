#pragma once
// The race-progress bar of the race without the chain: how far the player
// and the AI vehicle still are from the finish, with a glow on the leader.
// It starts tracking two seconds in and freezes once the level is decided.
#include "platform/core/Component.h"
#include "platform/core/Register.h"

namespace tr {
class Image;
class Slider;
}  // namespace tr

class RaceTracker : public tr::Component {
  TR_COMPONENT(RaceTracker)

 public:
  tr::Slider* playerSlider = nullptr;
  tr::Slider* aiSlider = nullptr;
  tr::Object* player = nullptr;
  tr::Object* ai = nullptr;
  tr::Object* finishObj = nullptr;
  float finalDistance = 0;
  tr::Image* playerGlowImg = nullptr;
  tr::Image* aiGlowImg = nullptr;
  bool isInitialised = false;

  void Initialise();

  void Start() override;
  void FixedUpdate() override;

 private:
  static void SetBar(tr::Slider* bar, float distance, bool resize);
};
