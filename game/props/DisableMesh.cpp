/*
 * Switches off the renderer component alone; an object without one is left as it is.
 */
#include "game/props/DisableMesh.h"

#include "platform/core/Object.h"
#include "platform/core/Register.h"
#include "platform/graphics/MeshRenderer.h"

void DisableMesh::Start() {
  if (auto* mesh = gameObject().GetComponent<tr::MeshRenderer>()) mesh->SetEnabled(false);
}

TR_REGISTER(DisableMesh, tr::Component) {}
