#pragma once
// The look of the five course themes (sky, ambient, fog and sun colours)
// and the designer's table of each level's pay: how many rival-race props
// stand by the start (shown only in the race without the chain) and the
// coins the level pays. A level's theme and weather come from its course row.
#include <array>

#include "content/level/CourseLine.h"
#include "platform/core/Math.h"

class LevelData;

namespace tr {
class Material;
class Object;
class World;
}  // namespace tr

namespace content {

struct LevelLook {
  tr::Color skyTop;
  tr::Color skyBottom;
  tr::Color ambient;
  tr::Color fog;
  tr::Color sun;
};

struct LevelEnvironmentRow {
  int rivalProps;  // banners by the start, kept only in the race without the chain
  int reward;      // coins for completing the level
};

inline constexpr int kLevelCount = 35;

const std::array<LevelEnvironmentRow, kLevelCount>& LevelEnvironmentTable();
const LevelLook& LookOf(CourseTheme theme);
// The theme's look after dark: its colours faded into a moonlit night.
LevelLook NightLookOf(CourseTheme theme);
LevelLook LookOf(CourseTheme theme, bool night);
// The theme's sky material, shared by every level that shows it.
const tr::Material& SkyOf(CourseTheme theme, bool night = false);

// Where every course starts: the pose the vehicles are put at (the chain's anchors).
struct StartLine {
  tr::Vec3 position;
  tr::Quat rotation;
};

// Gives a level's data its look and weather, and builds its rival-race props
// beside the start line below the level root. Levels are numbered from 1.
void ApplyLevelEnvironment(tr::World& world, int levelNumber, tr::Object& levelRoot, LevelData& data,
                           const StartLine& start);

}  // namespace content
