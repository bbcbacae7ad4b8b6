#pragma once
// Draws a mesh with a material at its object's pose. Disabled, or on an
// inactive object, it is not drawn.
#include "platform/core/Component.h"
#include "platform/core/Register.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"

namespace tr {

class MeshRenderer : public Component {
  TR_COMPONENT(MeshRenderer)

 public:
  MeshRenderer() = default;
  MeshRenderer(const Mesh* meshToDraw, const Material* surface) : mesh(meshToDraw), material(surface) {}

  const Mesh* mesh = nullptr;          // none: nothing is drawn
  const Material* material = nullptr;  // none: plain white
  bool castShadows = true;             // off for the ground itself: it only receives
};

}  // namespace tr
