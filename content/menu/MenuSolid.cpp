/*
 * Assembles one scenery block: a child object whose position and scale are local, so it follows
 * its parent's transform, with a renderer given the address of the caller's mesh and a plain
 * coloured material.
 */
#include "content/menu/MenuSolid.h"

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"

namespace content::menu {

tr::Object* Solid(tr::World& world, tr::Object& parent, const char* name, const tr::Mesh& mesh, tr::Color color,
                  tr::Vec3 position, tr::Vec3 size) {
  tr::Object* part = world.CreateObject(name, &parent);
  part->transform.SetLocalPosition(position);
  part->transform.SetLocalScale(size);
  part->AddComponent<tr::MeshRenderer>(&mesh, &tr::Material::Colored(color));
  return part;
}

}  // namespace content::menu
