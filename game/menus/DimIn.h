#pragma once
// A popup's dim grows from clear to the opacity it was made with each time
// the popup shows, on real time (so also over a paused screen), instead of
// darkening the screen at a stroke.
#include "platform/core/Component.h"
#include "platform/core/Register.h"

namespace tr {
class Image;
}

class DimIn : public tr::Component {
  TR_COMPONENT(DimIn)

 public:
  float time = 0.3f;  // seconds from clear to the full dim

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  tr::Image* image_ = nullptr;
  float dim_ = 0;  // the image's own opacity
};
