/*
 * Turns the theme gates of a laid course into arches the player drives through and gives the
 * level's theme blender what it needs for each of them. The gates are walked once in the line's
 * order: each adds one entry to every blender list and gets its own arch, so the lists stay
 * parallel and entry 0 belongs to ThemeGate1.
 */
#include "content/level/CourseThemes.h"

#include <string>

#include "content/level/CourseBlocks.h"
#include "content/level/LevelEnvironment.h"
#include "game/level/LevelsMergeHandler.h"
#include "game/props/ThemeChanger.h"
#include "platform/core/World.h"
#include "platform/graphics/Light.h"
#include "platform/physics/Colliders.h"

namespace content {

namespace {

constexpr float kArchHeight = 6;

// The trigger reaches width / 2 + 2 m to each side and the posts' inner faces stand at width / 2 +
// 2.1 m. On a 10 m road that is 7 m against 7.1 m, so the trigger just fills the opening.
void BuildGate(tr::World& world, tr::Object& root, const LineSample& at, const ThemeGate& gate, float width, int n) {
  tr::Object* arch = Holder(world, root, "ThemeGate" + std::to_string(n), at);
  auto* trigger = arch->AddComponent<tr::BoxCollider>();
  trigger->size = {width + 4, 4, 2};
  trigger->center = {0, 2, 0};
  trigger->SetTrigger(true);
  auto* changer = arch->AddComponent<ThemeChanger>();
  // The cast carries the bare number over, so both enums must give a theme the same value.
  changer->nextT = static_cast<NextThemeEnum>(gate.theme);
  changer->isRain = gate.rain;
  // An arch in the colours of the theme ahead: its fog colour and its sky.
  const LevelLook& look = LookOf(gate.theme);
  float post = width * 0.5f + 2.5f;
  for (float x : {-post, post}) {
    Block(world, *arch, x < 0 ? "PostLeft" : "PostRight",
          {{x, kArchHeight * 0.5f, 0}, {0.8f, kArchHeight, 0.8f}, look.fog});
  }
  Block(world, *arch, "Banner", {{0, kArchHeight, 0}, {2 * post + 0.8f, 1, 0.6f}, look.skyTop, false});
}

}  // namespace

void BuildThemeGates(tr::World& world, tr::Object& levelRoot, const CourseLine& line, float roadWidth,
                     bool night) {
  if (line.themeGates.empty()) return;
  auto* themes = world.CreateObject("Themes", &levelRoot)->AddComponent<LevelsMergeHandler>();
  themes->directionLight = world.FindObjectOfType<tr::Light>(true);
  int n = 0;
  for (const ThemeGate& gate : line.themeGates) {
    LevelLook look = LookOf(gate.theme, night);
    themes->currentSkyBox.push_back(&SkyOf(gate.theme, night));
    themes->ambientColor.push_back(look.ambient);
    themes->fogColor.push_back(look.fog);
    themes->lightColor.push_back(look.sun);
    // Raised before the call, so arch names count from 1.
    BuildGate(world, levelRoot, line.At(gate.distance), gate, roadWidth, ++n);
  }
}

}  // namespace content
