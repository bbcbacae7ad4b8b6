#pragma once
// The plain blocks the menu's 3-D scenery is made of: a mesh, scaled and
// painted one colour, as a child of the part it belongs to.
#include "platform/core/Math.h"

namespace tr {
class Mesh;
class Object;
class World;
}  // namespace tr

namespace content::menu {

tr::Object* Solid(tr::World& world, tr::Object& parent, const char* name, const tr::Mesh& mesh, tr::Color color,
                  tr::Vec3 position, tr::Vec3 size);

}  // namespace content::menu
