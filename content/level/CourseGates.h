#pragma once
// The gates of a course: its save points (with their handler), the finish
// tagged "LC" with its goal trigger, and the AI set-up whose children are
// the waypoints the AI vehicle and the autopilot drive along.
#include "content/level/CourseLine.h"

namespace tr {
class Object;
class World;
}  // namespace tr

namespace content {

// Height above the road's top of the save points' and the finish's origins:
// a vehicle put back on a save point stands there, just above its wheels.
inline constexpr float kGateHeight = 0.8f;
// How far past the finish the waypoints run: the vehicles brake to a stop after it.
inline constexpr float kPathPastFinish = 150;

void BuildSavePoints(tr::World& world, tr::Object& levelRoot, const CourseLine& line, float roadWidth);
void BuildFinish(tr::World& world, tr::Object& levelRoot, const CourseLine& line, float roadWidth);
// Inactive, as the AI controller expects.
tr::Object* BuildAiSetup(tr::World& world, tr::Object& levelRoot, const CourseLine& line);

}  // namespace content
