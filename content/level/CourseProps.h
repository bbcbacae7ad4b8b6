#pragma once
// The props a course's marks stand for, where the player meets them: blast
// barrels on the road's edges, wooden boxes off the racing line, a
// slow-motion gate with its effect camera beside the road, an ambulance with
// flashing lights, chevron boards before a bend, a city lay-by with a
// parked car's swinging door; the train crossings and traffic; bobbing
// markers over the save points.
#include "content/level/CourseLine.h"

namespace tr {
class Object;
class World;
}  // namespace tr

namespace content {

void BuildCourseProps(tr::World& world, tr::Object& levelRoot, const CourseLine& line, float roadWidth);

}  // namespace content
