#pragma once
// The solid side of a course: the road in pieces of about 100 m, the terrain
// tagged "Ground" beside and below it (a cliff face drops from each road
// edge, so a vehicle leaving the road touches the ground with its body, not
// only its wheels), the ramps standing on the road, and one wide floor of
// terrain under it all that catches whatever leaves the road. Every surface is
// a triangle mesh (cells no longer than 10 m, the floor's 100 m), both drawn
// and collided with.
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
