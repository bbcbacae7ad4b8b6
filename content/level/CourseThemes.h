#pragma once
// A course's theme gates: each gate the player drives through switches the
// level into the next theme of its course row; the level's theme blender
// holds the skies and colours of those themes, in the gates' order.
#include "content/level/CourseLine.h"

namespace tr {
class Object;
class World;
}  // namespace tr

namespace content {

void BuildThemeGates(tr::World& world, tr::Object& levelRoot, const CourseLine& line, float roadWidth);

}  // namespace content
