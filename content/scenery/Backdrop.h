#pragma once
// The land beyond the course's terrain: rolling ground rising away from the
// road on both sides to the horizon, in the theme's colours, drawn only (no
// vehicle reaches it), so the road never runs through an empty plane.
#include <string>

#include "content/level/CourseLine.h"
#include "content/scenery/SceneryKit.h"

namespace content {

void BuildBackdrop(tr::World& world, tr::Object& levelRoot, const std::string& name, const CourseLine& line,
                   float roadWidth, SceneryTheme theme);

}  // namespace content
