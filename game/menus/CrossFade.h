#pragma once
// Fades a text (or, without one, an image) in shortly after it shows, and
// with `loop` keeps it blinking: in over `duration`, held for `waitTime`, out
// over `duration`, in again. The fades run on real time; the waits between
// them on game time, so a paused screen holds the blink where it is.
#include "platform/core/Component.h"
#include "platform/core/Register.h"

namespace tr {
class Graphic;
class Image;
class Text;
}  // namespace tr

class CrossFade : public tr::Component {
  TR_COMPONENT(CrossFade)

 public:
  float duration = 0.5f;   // seconds of each fade
  float delayTime = 0.5f;  // seconds from showing to the first fade in
  float waitTime = 1;      // seconds from a fade in to the next fade out
  bool loop = false;

  // Seconds from one fade in to the next while looping.
  float BlinkPeriod() const { return waitTime + duration; }

  void FadeIn();
  void FadeOut();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  tr::Text* text_ = nullptr;
  tr::Image* image_ = nullptr;
  tr::Graphic* graphic_ = nullptr;  // the text when there is one, else the image
};
