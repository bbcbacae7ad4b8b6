/*
 * Holds the colours of each course theme by day, derives the night versions, and applies a level's
 * starting look to its LevelData. Lookups go through LookOf, which replaces an unknown theme by
 * the highway, so skies, gates and level data agree on the fallback. ApplyLevelEnvironment joins
 * two tables by level number: theme, night and rain come from the course row, the number of rival
 * banners from the row here.
 */
#include "content/level/LevelEnvironment.h"

#include <string>

#include "content/level/CourseTable.h"
#include "content/level/LevelSun.h"
#include "game/level/LevelData.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/MeshShapes.h"

namespace content {

namespace {

// One row per level, level 1 first; rewards rise with the level so the later
// garage vehicles stay within reach.
// clang-format off
constexpr std::array<LevelEnvironmentRow, kLevelCount> kRows{{
    {2, 100},  {2, 120},  {2, 140},  {2, 160},  {2, 180},  {3, 220},  {3, 250},
    {3, 280},  {3, 310},  {3, 340},  {3, 390},  {3, 430},  {4, 470},  {4, 510},
    {4, 550},  {4, 610},  {4, 660},  {4, 710},  {4, 760},  {4, 810},  {5, 880},
    {5, 940},  {5, 1000}, {5, 1060}, {5, 1120}, {5, 1200}, {5, 1270}, {5, 1340},
    {6, 1410}, {6, 1480}, {6, 1570}, {6, 1650}, {6, 1730}, {6, 1810}, {6, 2000},
}};
// clang-format on

// Indexed by CourseTheme: desert, highway, snow, water, city.
constexpr std::array<LevelLook, 5> kLooks{{
    {{0.45f, 0.55f, 0.72f, 1},
     {0.92f, 0.78f, 0.55f, 1},
     {0.66f, 0.58f, 0.46f, 1},
     {0.85f, 0.72f, 0.52f, 1},
     {1.0f, 0.90f, 0.72f, 1}},
    {{0.22f, 0.42f, 0.78f, 1},
     {0.70f, 0.82f, 0.94f, 1},
     {0.62f, 0.64f, 0.68f, 1},
     {0.74f, 0.82f, 0.90f, 1},
     {1.0f, 0.956f, 0.839f, 1}},
    {{0.55f, 0.65f, 0.78f, 1},
     {0.90f, 0.93f, 0.97f, 1},
     {0.70f, 0.74f, 0.80f, 1},
     {0.86f, 0.89f, 0.94f, 1},
     {0.85f, 0.90f, 1.0f, 1}},
    {{0.30f, 0.45f, 0.62f, 1},
     {0.62f, 0.72f, 0.78f, 1},
     {0.48f, 0.54f, 0.60f, 1},
     {0.58f, 0.66f, 0.72f, 1},
     {0.90f, 0.92f, 0.95f, 1}},
    {{0.20f, 0.18f, 0.42f, 1},
     {0.96f, 0.52f, 0.30f, 1},
     {0.50f, 0.40f, 0.38f, 1},
     {0.70f, 0.45f, 0.38f, 1},
     {1.0f, 0.70f, 0.50f, 1}},
}};

// The night every theme fades into, before a share of the theme's own colours is added back.
constexpr LevelLook kNight{{0.01f, 0.02f, 0.07f, 1},
                           {0.07f, 0.08f, 0.16f, 1},
                           {0.14f, 0.16f, 0.26f, 1},
                           {0.04f, 0.05f, 0.10f, 1},
                           {0.30f, 0.36f, 0.52f, 1}};
// Added on top of the night colour, not blended with it. The brightest night channel is 0.52 and a
// day channel is at most 1, so the sum stays at 0.64 or below and needs no clamp.
constexpr float kNightTint = 0.12f;
constexpr float kMoonIntensity = 0.6f;

// In the order of CourseTheme and kLooks, because SkyOf uses one index for both; a new theme needs
// an entry in each.
constexpr const char* kThemeNames[] = {"desert", "highway", "snow", "water", "city"};

constexpr tr::Vec3 kBannerSize{1.2f, 4, 0.3f};
// Measured from the start line's centre to the middle of a banner, so a pair stands 36 m apart.
constexpr float kBannerSide = 18;     // metres either side of the start line, clear of any road
constexpr float kBannerSpacing = 14;  // metres between banner pairs along the start
constexpr tr::Color kBannerColour{0.95f, 0.25f, 0.20f, 1};

// Plain visuals with no collider: rival-race dressing that no vehicle can hit.
void BuildRivalProps(tr::World& world, tr::Object& levelRoot, int count, LevelData& data, const StartLine& start) {
  const tr::Material& paint = tr::Material::Colored(kBannerColour);
  for (int i = 0; i < count; ++i) {
    // Even numbers go to the left and odd ones to the right, while i / 2 drops the remainder and
    // so moves on a row after each pair. With a count of 6 the rows lie 0, 14 and 28 m along the
    // start; banner i = 3 stands right at 14 m. An odd count leaves the last banner without a
    // partner.
    float side = i % 2 == 0 ? -kBannerSide : kBannerSide;
    tr::Object* banner = world.CreateObject("RivalBanner" + std::to_string(i + 1), &levelRoot);
    // An offset in the start line's own frame, lifted by half the banner's height so that it
    // stands on the start's level instead of sinking halfway in.
    tr::Vec3 alongStart{side, kBannerSize.y * 0.5f, kBannerSpacing * static_cast<float>(i / 2)};
    // The rotation turns the offset into the start's heading before it is added, so the rows
    // follow the road's direction whichever way the course sets off.
    banner->transform.SetPosition(start.position + start.rotation * alongStart);
    banner->transform.SetRotation(start.rotation);
    banner->transform.SetLocalScale(kBannerSize);
    banner->AddComponent<tr::MeshRenderer>(&tr::UnitBox(), &paint);
    // Listed with the level data so that the banners can be handled as a group with the race
    // without the chain.
    data.withoutChainObjs.push_back(banner);
  }
}

}  // namespace

const std::array<LevelEnvironmentRow, kLevelCount>& LevelEnvironmentTable() { return kRows; }

const LevelLook& LookOf(CourseTheme theme) {
  // The unsigned index lets one comparison catch values past either end, as a negative number
  // would become a huge one.
  auto index = static_cast<size_t>(theme);
  if (index >= kLooks.size()) {
    tr::Log::Error("unknown course theme " + std::to_string(index) + "; using the highway look");
    index = static_cast<size_t>(CourseTheme::highway);
  }
  return kLooks[index];
}

LevelLook NightLookOf(CourseTheme theme) {
  // An unknown theme already comes back as the highway here, so its night is the highway's night.
  const LevelLook& day = LookOf(theme);
  // A little of the theme's own colour stays, so a snowy night still reads pale beside a desert one.
  auto night = [](tr::Color base, tr::Color dayColour) {
    return tr::Color{base.r + kNightTint * dayColour.r, base.g + kNightTint * dayColour.g,
                     base.b + kNightTint * dayColour.b, 1};
  };
  // Worked for the blue of the ambient colour: snow gives 0.26 + 0.12 x 0.80 = 0.356, desert 0.26
  // + 0.12 x 0.46 = 0.315.
  return {night(kNight.skyTop, day.skyTop), night(kNight.skyBottom, day.skyBottom), night(kNight.ambient, day.ambient),
          night(kNight.fog, day.fog), night(kNight.sun, day.sun)};
}

LevelLook LookOf(CourseTheme theme, bool night) { return night ? NightLookOf(theme) : LookOf(theme); }

const tr::Material& SkyOf(CourseTheme theme, bool night) {
  LevelLook look = LookOf(theme, night);
  // Index 1 is the highway, the same fallback LookOf takes, so the sky's name matches its colours.
  auto index = static_cast<size_t>(theme) < kLooks.size() ? static_cast<size_t>(theme) : 1;
  // Day and night need names of their own, since the same theme has different sky colours in each.
  std::string name = std::string("sky_") + kThemeNames[index] + (night ? "_night" : "");
  return tr::Material::Sky(name, look.skyTop, look.skyBottom);
}

void ApplyLevelEnvironment(tr::World& world, int levelNumber, tr::Object& levelRoot, LevelData& data,
                           const StartLine& start) {
  // On a bad number the level data keeps the values it came with, and no banners are built.
  if (levelNumber < 1 || levelNumber > kLevelCount) {
    tr::Log::Error("no environment row for level " + std::to_string(levelNumber));
    return;
  }
  const LevelEnvironmentRow& row = kRows[levelNumber - 1];
  const CourseRow& course = CourseTable()[levelNumber - 1];
  LevelLook look = LookOf(course.theme, course.night);
  data.currentSkyBox = &SkyOf(course.theme, course.night);
  data.ambientColor = look.ambient;
  data.currentFogColor = look.fog;
  // Only a night course gets a light of its own on the level root; by day none is added here.
  if (course.night) {
    auto* moon = levelRoot.AddComponent<LevelSun>();
    moon->color = look.sun;
    moon->intensity = kMoonIntensity;
  }
  // Rain is set course by course and can go with any theme, while snow and dust follow from the
  // theme at the start line.
  data.isRain = course.rain;
  data.isSnow = course.theme == CourseTheme::snow;
  data.isDust = course.theme == CourseTheme::desert;
  BuildRivalProps(world, levelRoot, row.rivalProps, data, start);
}

}  // namespace content
