#pragma once
// A wooden box that shatters when the player drives into it: its solid box
// goes, its pieces vanish and the splinter effect shows, for the rest of the
// level. Its trigger reaches a little beyond the solid box, so the box is
// gone before the car meets it.
#include <vector>

#include "platform/core/Component.h"

namespace tr {
class MeshRenderer;
}

class WoodenBox : public tr::Component {
  TR_COMPONENT(WoodenBox)

 public:
  std::vector<tr::MeshRenderer*> woodMesh;  // the box's renderers
  tr::Object* blastEffect = nullptr;        // the shatter effect

  void OnTriggerEnter(tr::Collider& other) override;
};
