#pragma once
// The designer's table of each level's look and pay: sky, ambient and fog
// colours by theme, the weather, how many rival-race props stand by the start
// (shown only in the race without the chain) and the coins the level pays.
#include <array>

#include "platform/core/Math.h"

class LevelData;

namespace tr {
class Object;
class World;
}  // namespace tr

namespace content {

enum class LevelTheme { Noon, Morning, Dusk, Overcast, Winter, Desert, Night };

struct LevelLook {
  tr::Color skyTop;
  tr::Color skyBottom;
  tr::Color ambient;
  tr::Color fog;
};

struct LevelEnvironmentRow {
  LevelTheme theme;
  bool rain;
  bool snow;
  bool dust;
  int rivalProps;  // banners by the start, kept only in the race without the chain
  int reward;      // coins for completing the level
};

inline constexpr int kLevelCount = 35;

const std::array<LevelEnvironmentRow, kLevelCount>& LevelEnvironmentTable();
const LevelLook& LookOf(LevelTheme theme);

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
