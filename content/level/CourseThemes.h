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

// A night course's gates pass into the next theme's night.
void BuildThemeGates(tr::World& world, tr::Object& levelRoot, const CourseLine& line, float roadWidth,
                     bool night);

}  // namespace content
