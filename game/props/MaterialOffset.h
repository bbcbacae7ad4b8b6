#pragma once
// Scrolls its object's picture steadily along the picture's v axis (flowing
// water, conveyor arrows). The object gets a material of its own, so other
// objects sharing the original stand still.
#include "platform/core/Component.h"

namespace tr {
class Material;
}

class MaterialOffset : public tr::Component {
  TR_COMPONENT(MaterialOffset)

 public:
  float scrollSpeed = 0.5f;  // picture heights per second

  void Start() override;
  void Update() override;

 private:
  tr::Material* own_ = nullptr;
};
