/*
 * Registers the mesh, material and shadow switch as fields under their names.
 */
#include "platform/graphics/MeshRenderer.h"

namespace tr {

TR_REGISTER(MeshRenderer, Component) {
  r.Field("mesh", &MeshRenderer::mesh);
  r.Field("material", &MeshRenderer::material);
  r.Field("castShadows", &MeshRenderer::castShadows);
}

}  // namespace tr
