#pragma once
// The scenery a course gets from its own data: the props its theme calls
// for, placed beside the road along the centre line (never on it), and the
// rolling land beyond the terrain out to the horizon. Placement is a pure
// function of the course and the level number, so every run looks the same.
#include <vector>

#include "content/level/CourseLine.h"
#include "content/scenery/SceneryKit.h"

namespace content {

// The scenery kit's counterpart of a course theme.
SceneryTheme SceneryThemeOf(CourseTheme theme);

std::vector<PropPlacement> ScatterScenery(const CourseLine& line, float roadWidth, SceneryTheme theme,
                                          int levelNumber);

// Props, plus any the designer adds, and the land beyond, below `levelRoot`.
void BuildCourseScenery(tr::World& world, tr::Object& levelRoot, int levelNumber, const CourseLine& line,
                        float roadWidth, SceneryTheme theme, const std::vector<PropPlacement>& extra = {});

}  // namespace content
