// The drivable side of the level scene, built from the designer's tables:
// the course table, the vehicle catalogue and the AI vehicles, the chain.
#include "content/level/LevelCourses.h"

#include <string>

#include "content/level/ChainRig.h"
#include "content/level/CourseGates.h"
#include "content/level/CourseLine.h"
#include "content/level/CourseProps.h"
#include "content/level/CourseStructures.h"
#include "content/level/CourseSurfaces.h"
#include "content/level/CourseTable.h"
#include "content/level/CourseThemes.h"
#include "content/level/LevelCameras.h"
#include "content/level/LevelEnvironment.h"
#include "content/level/VehicleFleet.h"
#include "content/scenery/CourseScenery.h"
#include "game/level/SavePoint.h"
#include "game/props/MoveTrain.h"
#include "game/props/Traffic.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace content {

namespace {

constexpr int kFirstLevelWithTwoSavePoints = 3;

BuiltCourse EmptyCourse(tr::World& world, tr::Object& levelRoot) {
  BuiltCourse course;
  course.aiSetup = world.CreateObject("AiSetup", &levelRoot);
  course.aiSetup->SetActive(false);
  return course;
}

// What a driver wants on the map: the save points, the finish and whatever moves.
void MarkOnMinimap(tr::Object& object, const MapIcons& icons) {
  if (object.GetComponent<SavePoint>()) ShowOnMinimap(object, icons.savePoint);
  else if (object.tag == "LC") ShowOnMinimap(object, icons.finish);
  else if (object.GetComponent<MoveTrain>() || object.GetComponent<Traffic>()) ShowOnMinimap(object, icons.hazard);
  for (tr::Object* child : object.children()) MarkOnMinimap(*child, icons);
}

CourseLine LayLevel(int levelNumber) {
  return LayCourse(ParsePieces(CourseTable()[levelNumber - 1].pieces, levelNumber));
}

// Everything of a course that only matters while it is played: the road and
// terrain, the scenery, the structures, theme gates and props, the save points
// and the finish. The line is laid again from the table, so a waiting build
// holds nothing but the level's number and the minimap's icons.
void BuildCourseContent(tr::World& world, int levelNumber, tr::Object& levelRoot, const CourseLine& line,
                        const MapIcons& icons) {
  const CourseRow& row = CourseTable()[levelNumber - 1];
  BuildCourseSurfaces(world, levelNumber, levelRoot, line, row.width, row.theme);
  BuildCourseScenery(world, levelRoot, levelNumber, line, row.width, SceneryThemeOf(row.theme));
  BuildCourseStructures(world, levelRoot, line, row.width);
  BuildThemeGates(world, levelRoot, line, row.width, row.night);
  BuildCourseProps(world, levelRoot, line, row.width);
  BuildSavePoints(world, levelRoot, line, row.width);
  BuildFinish(world, levelRoot, line, row.width);
  MarkOnMinimap(levelRoot, icons);
}

BuiltCourse BuildCourse(tr::World& world, int levelNumber, tr::Object& levelRoot, bool onActivation,
                        const MapIcons* shownIcons) {
  // Without icons nothing shows on the minimap: an empty set marks nothing.
  MapIcons icons = shownIcons ? *shownIcons : MapIcons{};
  if (levelNumber < 1 || levelNumber > kLevelCount) {
    tr::Log::Error("no course for level " + std::to_string(levelNumber) + "; the level stays empty");
    return EmptyCourse(world, levelRoot);
  }
  CourseLine line = LayLevel(levelNumber);
  if (levelNumber >= kFirstLevelWithTwoSavePoints && line.savePoints.size() < 2) {
    tr::Log::Warn("level " + std::to_string(levelNumber) + " has fewer than two save points");
  }
  if (onActivation) {
    world.BuildOnFirstActivation(levelRoot, [levelNumber, icons](tr::Object& root) {
      BuildCourseContent(root.world(), levelNumber, root, LayLevel(levelNumber), icons);
    });
  } else {
    BuildCourseContent(world, levelNumber, levelRoot, line, icons);
  }
  // The AI set-up is what the AI controller is handed at scene load: it exists from the start.
  BuiltCourse course;
  course.aiSetup = BuildAiSetup(world, levelRoot, line);
  course.lengthMetres = line.finish;
  course.allowanceSeconds = CourseAllowance(levelNumber, line);
  return course;
}

}  // namespace

BuiltCourse BuildLevelCourse(tr::World& world, int levelNumber, tr::Object& levelRoot, const MapIcons* icons) {
  return BuildCourse(world, levelNumber, levelRoot, false, icons);
}

BuiltCourse BuildLevelCourseOnActivation(tr::World& world, int levelNumber, tr::Object& levelRoot,
                                         const MapIcons* icons) {
  return BuildCourse(world, levelNumber, levelRoot, true, icons);
}

std::vector<tr::Object*> BuildPlayerVehicles(tr::World& world, tr::Object& parent) {
  return BuildPlayerFleet(world, parent);
}

std::vector<tr::Object*> BuildAiVehicles(tr::World& world, tr::Object& parent) {
  return BuildRivalFleet(world, parent);
}

BuiltChain BuildChain(tr::World& world, tr::Object& parent) {
  ChainParts parts = BuildChainRig(world, parent);
  BuiltChain chain;
  chain.root = parts.root;
  chain.left = parts.left;
  chain.right = parts.right;
  return chain;
}

}  // namespace content
