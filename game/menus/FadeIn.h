#pragma once
// The fade from black at the start of a scene: its full-screen image starts
// opaque black, clears over `fadeInTime` seconds from the scene's load, and
// then hides itself.
#include "platform/core/Component.h"
#include "platform/core/Register.h"

namespace tr {
class Image;
}

class FadeIn : public tr::Component {
  TR_COMPONENT(FadeIn)

 public:
  float fadeInTime = 0;  // seconds from the scene's load

  void Start() override;
  void Update() override;

 private:
  tr::Image* image_ = nullptr;
  float opacity_ = 1;
};
