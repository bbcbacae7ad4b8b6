#pragma once
// The loader's progress bar. How long the start takes is not known ahead (the
// configuration fetch may be quick or time out), so the bar fills towards its
// end on the expected time and holds just short of it until the page goes.
#include "platform/core/Component.h"
#include "platform/core/Register.h"

namespace tr {
class Image;
}

class LoadingBar : public tr::Component {
  TR_COMPONENT(LoadingBar)

 public:
  static constexpr float kHoldShortOf = 0.95f;
  tr::Image* fill = nullptr;     // a horizontally filled picture
  float expectedSeconds = 6;     // about the fetch and the loader's stay after it
  float elapsed = 0;             // real seconds since the page showed

  float Progress() const;
  void OnEnable() override;
  void Update() override;
};
