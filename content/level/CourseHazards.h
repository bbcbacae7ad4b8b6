#pragma once
// The moving hazards of a course: a train that crosses the road at a level
// crossing and halts past it, and traffic shuttling in the opposite lane.
#include "content/level/CourseLine.h"

namespace tr {
class Object;
class World;
}  // namespace tr

namespace content {

void BuildTrainCrossing(tr::World& world, tr::Object& levelRoot, const LineSample& crossing, float roadWidth);
// Traffic turns with a world heading at one end, so it runs only on stretches along +z (logged otherwise).
void BuildTraffic(tr::World& world, tr::Object& levelRoot, const CourseLine& line, const Span& span, float roadWidth,
                  int number);

}  // namespace content
