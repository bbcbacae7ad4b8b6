#include "content/level/LevelEnvironment.h"

#include <string>

#include "game/level/LevelData.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/MeshShapes.h"

namespace content {

namespace {

using T = LevelTheme;

// One row per level, level 1 first. Weather follows the theme; rewards rise
// with the level so the later garage vehicles stay within reach.
// clang-format off
constexpr std::array<LevelEnvironmentRow, kLevelCount> kRows{{
    {T::Noon,     false, false, false, 2, 100},  {T::Morning,  false, false, false, 2, 120},
    {T::Noon,     false, false, false, 2, 140},  {T::Dusk,     false, false, false, 2, 160},
    {T::Overcast, true,  false, false, 2, 180},  {T::Desert,   false, false, true,  3, 220},
    {T::Noon,     false, false, false, 3, 250},  {T::Winter,   false, true,  false, 3, 280},
    {T::Morning,  false, false, false, 3, 310},  {T::Night,    false, false, false, 3, 340},
    {T::Overcast, true,  false, false, 3, 390},  {T::Desert,   false, false, true,  3, 430},
    {T::Dusk,     false, false, false, 4, 470},  {T::Winter,   false, true,  false, 4, 510},
    {T::Noon,     false, false, false, 4, 550},  {T::Night,    false, false, false, 4, 610},
    {T::Overcast, true,  false, false, 4, 660},  {T::Morning,  false, false, false, 4, 710},
    {T::Desert,   false, false, true,  4, 760},  {T::Winter,   false, true,  false, 4, 810},
    {T::Dusk,     false, false, false, 5, 880},  {T::Overcast, true,  false, false, 5, 940},
    {T::Noon,     false, false, false, 5, 1000}, {T::Night,    false, false, false, 5, 1060},
    {T::Desert,   false, false, true,  5, 1120}, {T::Winter,   false, true,  false, 5, 1200},
    {T::Morning,  false, false, false, 5, 1270}, {T::Overcast, true,  false, false, 5, 1340},
    {T::Dusk,     false, false, false, 6, 1410}, {T::Night,    false, false, false, 6, 1480},
    {T::Desert,   false, false, true,  6, 1570}, {T::Winter,   false, true,  false, 6, 1650},
    {T::Noon,     false, false, false, 6, 1730}, {T::Overcast, true,  false, false, 6, 1810},
    {T::Night,    false, false, false, 6, 2000},
}};
// clang-format on

// Indexed by LevelTheme.
constexpr std::array<LevelLook, 7> kLooks{{
    {{0.22f, 0.42f, 0.78f, 1}, {0.70f, 0.82f, 0.94f, 1}, {0.62f, 0.64f, 0.68f, 1}, {0.74f, 0.82f, 0.90f, 1}},
    {{0.35f, 0.52f, 0.80f, 1}, {0.95f, 0.80f, 0.62f, 1}, {0.60f, 0.56f, 0.52f, 1}, {0.90f, 0.80f, 0.70f, 1}},
    {{0.20f, 0.18f, 0.42f, 1}, {0.96f, 0.52f, 0.30f, 1}, {0.50f, 0.40f, 0.38f, 1}, {0.70f, 0.45f, 0.38f, 1}},
    {{0.38f, 0.40f, 0.44f, 1}, {0.62f, 0.64f, 0.66f, 1}, {0.42f, 0.44f, 0.46f, 1}, {0.55f, 0.57f, 0.60f, 1}},
    {{0.55f, 0.65f, 0.78f, 1}, {0.90f, 0.93f, 0.97f, 1}, {0.70f, 0.74f, 0.80f, 1}, {0.86f, 0.89f, 0.94f, 1}},
    {{0.45f, 0.55f, 0.72f, 1}, {0.92f, 0.78f, 0.55f, 1}, {0.66f, 0.58f, 0.46f, 1}, {0.85f, 0.72f, 0.52f, 1}},
    {{0.02f, 0.03f, 0.10f, 1}, {0.10f, 0.14f, 0.28f, 1}, {0.18f, 0.20f, 0.28f, 1}, {0.08f, 0.10f, 0.18f, 1}},
}};

constexpr tr::Vec3 kBannerSize{1.2f, 4, 0.3f};
constexpr float kBannerSide = 18;    // metres either side of the start line, clear of any road
constexpr float kBannerSpacing = 14;  // metres between banner pairs along the start
constexpr tr::Color kBannerColour{0.95f, 0.25f, 0.20f, 1};

// Plain visuals with no collider: rival-race dressing that no vehicle can hit.
void BuildRivalProps(tr::World& world, tr::Object& levelRoot, int count, LevelData& data, const StartLine& start) {
  const tr::Material& paint = tr::Material::Colored(kBannerColour);
  for (int i = 0; i < count; ++i) {
    float side = i % 2 == 0 ? -kBannerSide : kBannerSide;
    tr::Object* banner = world.CreateObject("RivalBanner" + std::to_string(i + 1), &levelRoot);
    tr::Vec3 alongStart{side, kBannerSize.y * 0.5f, kBannerSpacing * static_cast<float>(i / 2)};
    banner->transform.SetPosition(start.position + start.rotation * alongStart);
    banner->transform.SetRotation(start.rotation);
    banner->transform.SetLocalScale(kBannerSize);
    banner->AddComponent<tr::MeshRenderer>(&tr::UnitBox(), &paint);
    data.withoutChainObjs.push_back(banner);
  }
}

}  // namespace

const std::array<LevelEnvironmentRow, kLevelCount>& LevelEnvironmentTable() { return kRows; }

const LevelLook& LookOf(LevelTheme theme) {
  auto index = static_cast<size_t>(theme);
  if (index >= kLooks.size()) {
    tr::Log::Error("unknown level theme " + std::to_string(index) + "; using the noon look");
    index = 0;
  }
  return kLooks[index];
}

void ApplyLevelEnvironment(tr::World& world, int levelNumber, tr::Object& levelRoot, LevelData& data,
                           const StartLine& start) {
  if (levelNumber < 1 || levelNumber > kLevelCount) {
    tr::Log::Error("no environment row for level " + std::to_string(levelNumber));
    return;
  }
  const LevelEnvironmentRow& row = kRows[levelNumber - 1];
  const LevelLook& look = LookOf(row.theme);
  data.currentSkyBox = &tr::Material::Sky("sky_level_" + std::to_string(levelNumber), look.skyTop, look.skyBottom);
  data.ambientColor = look.ambient;
  data.currentFogColor = look.fog;
  data.isRain = row.rain;
  data.isSnow = row.snow;
  data.isDust = row.dust;
  BuildRivalProps(world, levelRoot, row.rivalProps, data, start);
}

}  // namespace content
