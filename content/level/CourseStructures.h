#pragma once
// What stands over and under the road: bridges over water between parapets,
// tunnels with walls and a roof, and the drop under a gap jump.
#include "content/level/CourseLine.h"

namespace tr {
class Object;
class World;
}  // namespace tr

namespace content {

void BuildCourseStructures(tr::World& world, tr::Object& levelRoot, const CourseLine& line, float roadWidth);

}  // namespace content
