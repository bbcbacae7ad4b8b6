#pragma once
// The solid side of a course: the road in pieces of about 100 m, the terrain
// tagged "Ground" beside and below it (a cliff face drops from each road
// edge, so a vehicle leaving the road touches the ground with its body, not
// only its wheels), and the ramps standing on the road. Every surface is a triangle
// mesh of cells no longer than 10 m, both drawn and collided with.
#include "content/level/CourseLine.h"

namespace tr {
class Object;
class World;
}  // namespace tr

namespace content {

inline constexpr float kGroundDrop = 3.0f;     // terrain below the road's top
inline constexpr float kGroundMargin = 30.0f;  // terrain beyond each road edge

void BuildCourseSurfaces(tr::World& world, int levelNumber, tr::Object& levelRoot, const CourseLine& line,
                         float roadWidth, CourseTheme theme);

}  // namespace content
