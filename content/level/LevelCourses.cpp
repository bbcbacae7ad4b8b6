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

}  // namespace

BuiltCourse BuildLevelCourse(tr::World& world, int levelNumber, tr::Object& levelRoot, const MapIcons* icons) {
  if (levelNumber < 1 || levelNumber > kLevelCount) {
    tr::Log::Error("no course for level " + std::to_string(levelNumber) + "; the level stays empty");
    return EmptyCourse(world, levelRoot);
  }
  const CourseRow& row = CourseTable()[levelNumber - 1];
  CourseLine line = LayCourse(ParsePieces(row.pieces, levelNumber));
  if (levelNumber >= kFirstLevelWithTwoSavePoints && line.savePoints.size() < 2) {
    tr::Log::Warn("level " + std::to_string(levelNumber) + " has fewer than two save points");
  }
  BuildCourseSurfaces(world, levelNumber, levelRoot, line, row.width, row.theme);
  BuildCourseStructures(world, levelRoot, line, row.width);
  BuildThemeGates(world, levelRoot, line, row.width);
  BuildCourseProps(world, levelRoot, line, row.width);
  BuildSavePoints(world, levelRoot, line, row.width);
  BuildFinish(world, levelRoot, line, row.width);
  if (icons) MarkOnMinimap(levelRoot, *icons);
  BuiltCourse course;
  course.aiSetup = BuildAiSetup(world, levelRoot, line);
  course.lengthMetres = line.finish;
  course.allowanceSeconds = CourseAllowance(levelNumber, line);
  return course;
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
