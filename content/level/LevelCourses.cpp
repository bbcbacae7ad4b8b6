// The drivable side of the level scene, built from the designer's tables:
// the course table, the vehicle catalogue and the AI vehicles, the chain.
#include "content/level/LevelCourses.h"

#include <string>

#include "content/level/ChainRig.h"
#include "content/level/CourseGates.h"
#include "content/level/CourseLine.h"
#include "content/level/CourseSurfaces.h"
#include "content/level/CourseTable.h"
#include "content/level/LevelEnvironment.h"
#include "content/level/VehicleFleet.h"
#include "content/scenery/CourseScenery.h"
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

CourseLine LayLevel(int levelNumber) {
  return LayCourse(ParsePieces(CourseTable()[levelNumber - 1].pieces, levelNumber));
}

// Everything of a course that only matters while it is played: the road and
// terrain, the props, the save points and the finish. The line is laid again
// from the table, so a waiting build holds nothing but the level's number.
void BuildCourseContent(tr::World& world, int levelNumber, tr::Object& levelRoot, const CourseLine& line) {
  const CourseRow& row = CourseTable()[levelNumber - 1];
  LevelTheme theme = LevelEnvironmentTable()[levelNumber - 1].theme;
  BuildCourseSurfaces(world, levelNumber, levelRoot, line, row.width, theme);
  BuildCourseScenery(world, levelRoot, levelNumber, line, row.width, SceneryThemeOf(theme));
  BuildSavePoints(world, levelRoot, line, row.width);
  BuildFinish(world, levelRoot, line, row.width);
}

BuiltCourse BuildCourse(tr::World& world, int levelNumber, tr::Object& levelRoot, bool onActivation) {
  if (levelNumber < 1 || levelNumber > kLevelCount) {
    tr::Log::Error("no course for level " + std::to_string(levelNumber) + "; the level stays empty");
    return EmptyCourse(world, levelRoot);
  }
  CourseLine line = LayLevel(levelNumber);
  if (levelNumber >= kFirstLevelWithTwoSavePoints && line.savePoints.size() < 2) {
    tr::Log::Warn("level " + std::to_string(levelNumber) + " has fewer than two save points");
  }
  if (onActivation) {
    world.BuildOnFirstActivation(levelRoot, [levelNumber](tr::Object& root) {
      BuildCourseContent(root.world(), levelNumber, root, LayLevel(levelNumber));
    });
  } else {
    BuildCourseContent(world, levelNumber, levelRoot, line);
  }
  // The AI set-up is what the AI controller is handed at scene load: it exists from the start.
  BuiltCourse course;
  course.aiSetup = BuildAiSetup(world, levelRoot, line);
  course.lengthMetres = line.finish;
  course.allowanceSeconds = CourseAllowance(levelNumber, line.finish);
  return course;
}

}  // namespace

BuiltCourse BuildLevelCourse(tr::World& world, int levelNumber, tr::Object& levelRoot) {
  return BuildCourse(world, levelNumber, levelRoot, false);
}

BuiltCourse BuildLevelCourseOnActivation(tr::World& world, int levelNumber, tr::Object& levelRoot) {
  return BuildCourse(world, levelNumber, levelRoot, true);
}

std::vector<tr::Object*> BuildPlayerVehicles(tr::World& world, tr::Object& parent) {
  return BuildPlayerFleet(world, parent);
}

std::vector<tr::Object*> BuildAiVehicles(tr::World& world, tr::Object& parent) { return BuildRivalFleet(world, parent); }

BuiltChain BuildChain(tr::World& world, tr::Object& parent) {
  ChainParts parts = BuildChainRig(world, parent);
  BuiltChain chain;
  chain.root = parts.root;
  chain.left = parts.left;
  chain.right = parts.right;
  return chain;
}

}  // namespace content
