#pragma once
// A progress ring that fills from empty each time it is shown, in about
// 2.9 s, then hides itself.
#include "platform/core/Component.h"

namespace tr {
class Image;
}

class ParkingFiller : public tr::Component {
  TR_COMPONENT(ParkingFiller)

 public:
  tr::Image* filler = nullptr;  // a filled image
  float fillValue = 0;          // grows 0.35 per second; the image clamps it

  void OnEnable() override;
  void Update() override;
};
