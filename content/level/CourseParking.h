#pragma once
// A city lay-by on the left verge, at a mark of the course: parked cars, one
// whose driver opens the door as the player comes near, and the trigger
// across the road that wakes them and the dashboard's parking ring.
namespace tr {
class Object;
class World;
}  // namespace tr

namespace content {

// `place` is the mark's holder, turned along the line; `ring` is the level
// screen's parking ring (null where there is none).
void BuildParkingBay(tr::World& world, tr::Object& place, float roadWidth, tr::Object* ring);

}  // namespace content
