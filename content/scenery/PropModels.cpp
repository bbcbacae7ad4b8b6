// How each kind of prop looks: a few convex solids in palette colours,
// sized in metres. The theme only changes colours (snow on the pines,
// sandstone rocks, lit windows in the city).
#include <array>
#include <cmath>

#include "content/model/MeshKit.h"
#include "content/scenery/Palette.h"
#include "content/scenery/SceneryKit.h"

namespace content {

namespace {

using tr::Vec3;
using S = Swatch;
using Theme = SceneryTheme;

// 0..1 from a prop's place: the same prop always gets the same variation.
float Variation(const PropPlacement& prop, float salt) {
  // Keeps the fraction of a strongly scaled sine, so nearby places give unrelated values; the salt
  // gives one prop several, such as 1 to 3 for a rock's sizes. Height plays no part.
  float v = std::sin(prop.position.x * 12.9898f + prop.position.z * 78.233f + salt * 37.719f) * 43758.5453f;
  // Rounding down keeps negative values in range: -3.25 becomes 0.75.
  return v - std::floor(v);
}

void Tree(MeshKit& kit, const PropPlacement& prop) {
  kit.Paint(SwatchUv(S::Bark));
  kit.Cylinder({0, 0, 0}, {0, 2.4f, 0}, 0.25f, 6, 0.8f);
  kit.Paint(SwatchUv(prop.theme == Theme::Desert ? S::DarkLeaves : S::Leaves));
  kit.Cylinder({0, 1.8f, 0}, {0, 4.2f, 0}, 1.9f, 7, 0.55f);
  kit.Paint(SwatchUv(prop.theme == Theme::Snow ? S::Snow : S::Leaves));
  kit.Cylinder({0, 4.2f, 0}, {0, 6.0f, 0}, 1.05f, 7, 0.05f);
}

void Pine(MeshKit& kit, const PropPlacement& prop) {
  kit.Paint(SwatchUv(S::Bark));
  kit.Cylinder({0, 0, 0}, {0, 1.4f, 0}, 0.22f, 5);
  const std::array<float, 3> radii{2.0f, 1.5f, 1.0f};
  for (size_t i = 0; i < radii.size(); ++i) {
    bool top = i + 1 == radii.size();
    kit.Paint(SwatchUv(prop.theme == Theme::Snow && top ? S::Snow : S::Pine));
    // The tiers start at 1.2, 2.9 and 4.6 m and are 2.6 m tall, so each reaches 0.9 m into the
    // next and no gap shows.
    float y = 1.2f + static_cast<float>(i) * 1.7f;
    kit.Cylinder({0, y, 0}, {0, y + 2.6f, 0}, radii[i], 7, 0.0f);
  }
}

void Bush(MeshKit& kit, const PropPlacement& prop) {
  kit.Paint(SwatchUv(prop.theme == Theme::Desert ? S::Sand : prop.theme == Theme::Snow ? S::Snow : S::DarkLeaves));
  kit.Cylinder({0, 0, 0}, {0, 1.3f, 0}, 1.1f, 6, 0.45f);
}

void Rock(MeshKit& kit, const PropPlacement& prop) {
  // Half-widths and height in metres: w runs from 1.2 to 2.6, d from 1.0 to 2.2 and h from 0.8 to
  // 1.8.
  float w = 1.2f + Variation(prop, 1) * 1.4f, d = 1.0f + Variation(prop, 2) * 1.2f, h = 0.8f + Variation(prop, 3);
  kit.Paint(SwatchUv(prop.theme == Theme::Desert ? S::WallWarm : S::Rock));
  kit.Block({Vec3{-w, 0, -d}, {w, 0, -d * 0.8f}, {w * 0.9f, 0, d}, {-w * 0.8f, 0, d},
             {-w * 0.5f, h, -d * 0.4f}, {w * 0.6f, h * 0.9f, -d * 0.5f}, {w * 0.4f, h * 1.1f, d * 0.5f},
             {-w * 0.4f, h, d * 0.3f}});
  if (prop.theme == Theme::Snow) {
    kit.Paint(SwatchUv(S::Snow));
    // The cap's lower corners lie just outside and 0.05 h below the rock's upper ones, so the snow
    // wraps the top edge instead of sharing its faces.
    kit.Block({Vec3{-w * 0.52f, h * 0.95f, -d * 0.42f}, {w * 0.62f, h * 0.85f, -d * 0.52f},
               {w * 0.42f, h * 1.05f, d * 0.52f}, {-w * 0.42f, h * 0.95f, d * 0.32f},
               {-w * 0.3f, h * 1.15f, -d * 0.2f}, {w * 0.3f, h * 1.1f, -d * 0.25f}, {w * 0.2f, h * 1.2f, d * 0.25f},
               {-w * 0.2f, h * 1.15f, d * 0.15f}});
  }
}

void Cactus(MeshKit& kit, const PropPlacement&) {
  kit.Paint(SwatchUv(S::Cactus));
  kit.Cylinder({0, 0, 0}, {0, 3.4f, 0}, 0.32f, 6, 0.85f);
  kit.Box({0.55f, 1.3f, 0}, {0.9f, 0.4f, 0.4f});
  kit.Cylinder({0.85f, 1.3f, 0}, {0.85f, 2.6f, 0}, 0.22f, 6, 0.8f);
  kit.Box({-0.45f, 1.9f, 0}, {0.7f, 0.34f, 0.34f});
  kit.Cylinder({-0.7f, 1.9f, 0}, {-0.7f, 2.9f, 0}, 0.2f, 6, 0.8f);
}

// Rows of windows on every wall; at night or in the city some of them are lit.
void Windows(MeshKit& kit, MeshKit& glow, const PropPlacement& prop, float half, float height) {
  // Only whole storeys of 3.2 m get windows: a wall height of 8.5 gives two rows, centred at 1.6
  // and 4.8 m.
  int rows = static_cast<int>(height / 3.2f), columns = 3;
  for (int side = 0; side < 4; ++side) {
    float yaw = static_cast<float>(side) * 90;
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < columns; ++c) {
        float x = (static_cast<float>(c) - 1) * half * 0.6f, y = 1.6f + static_cast<float>(r) * 3.2f;
        // The salt mixes side, row and column so windows light separately: side 1, row 2, column 0
        // gives 123. Outside the city none are lit.
        bool lit = prop.theme == Theme::City && Variation(prop, static_cast<float>(side * 97 + r * 13 + c)) > 0.55f;
        MeshKit& target = lit ? glow : kit;
        target.Paint(SwatchUv(lit ? S::LitWindow : S::Window));
        // The pane starts 2 cm off the wall, so the two surfaces don't flicker through each other.
        Vec3 centre = Yawed({x, y, half + 0.02f}, yaw);
        Vec3 along = Yawed({0.8f, 0, 0}, yaw), out = Yawed({0, 0, 0.08f}, yaw), up{0, 0.9f, 0};
        target.Block({centre - along - up, centre + along - up, centre + along - up + out, centre - along - up + out,
                      centre - along + up, centre + along + up, centre + along + up + out,
                      centre - along + up + out});
      }
    }
  }
}

void Building(MeshKit& kit, MeshKit& glow, const PropPlacement& prop, float tall) {
  // A tower passes 2.2 for tall, so it is 22 to 52.8 m high on the same 9 to 13 m footprint as a
  // building of 10 to 24 m.
  float half = 4.5f + Variation(prop, 4) * 2, height = tall * (10 + Variation(prop, 5) * 14);
  const std::array<S, 3> walls{S::Wall, S::WallWarm, S::WallDark};
  // The factor 2.99 keeps the index at 2 or less.
  kit.Paint(SwatchUv(walls[static_cast<size_t>(Variation(prop, 6) * 2.99f)]));
  kit.Box({0, 0, 0}, {half * 2, height, half * 2});
  kit.Paint(SwatchUv(prop.theme == Theme::Snow ? S::Snow : S::Concrete));
  kit.Box({0, height, 0}, {half * 2 + 0.4f, 0.6f, half * 2 + 0.4f});
  Windows(kit, glow, prop, half, height - 1.5f);
}

// The arm points along +x. ScatterScenery's scale of 1.35 puts the head 2.16 m from the post,
// which stands 1.2 m outside the road, so the light hangs about 1 m over it.
void LampPost(MeshKit& kit, MeshKit& glow) {
  kit.Paint(SwatchUv(S::Metal));
  kit.Cylinder({0, 0, 0}, {0, 8, 0}, 0.12f, 6, 0.7f);
  kit.Box({0.9f, 7.8f, 0}, {1.9f, 0.14f, 0.16f});
  glow.Paint(SwatchUv(S::Lamp));
  glow.Box({1.6f, 7.55f, 0}, {0.8f, 0.22f, 0.36f});
}

// Runs along z; the rail and its red stripe sit on the +x side, so yaw decides which way it faces.
void Barrier(MeshKit& kit) {
  kit.Paint(SwatchUv(S::Metal));
  for (float z : {-1.9f, 0.0f, 1.9f}) kit.Box({0, 0, z}, {0.12f, 0.75f, 0.12f});
  kit.Box({0.08f, 0.45f, 0}, {0.08f, 0.3f, 4.0f});
  kit.Paint(SwatchUv(S::Red));
  kit.Box({0.13f, 0.52f, 0}, {0.02f, 0.1f, 3.8f});
}

// Runs along z, so at the yaw of 0 given by ScatterScenery it follows the road.
void Fence(MeshKit& kit) {
  kit.Paint(SwatchUv(S::Wood));
  for (float z : {-2.0f, 0.0f, 2.0f}) kit.Box({0, 0, z}, {0.14f, 1.3f, 0.14f});
  for (float y : {0.45f, 1.0f}) kit.Box({0, y, 0}, {0.06f, 0.14f, 4.1f});
}

void Sign(MeshKit& kit) {
  kit.Paint(SwatchUv(S::Metal));
  for (float x : {-1.2f, 1.2f}) kit.Box({x, 0, 0}, {0.12f, 3.2f, 0.12f});
  kit.Paint(SwatchUv(S::White));
  kit.Box({0, 2.4f, -0.08f}, {3.3f, 1.7f, 0.06f});
  kit.Paint(SwatchUv(S::SignGreen));
  // Sits in front of the white board on the -z side, the side met by someone travelling along the
  // course, and is 0.3 m narrower, so a white border shows.
  kit.Box({0, 2.5f, -0.13f}, {3.0f, 1.5f, 0.06f});
}

// The position marks the deck, not the ground: the piers begin at y = -9.
void Bridge(MeshKit& kit) {
  kit.Paint(SwatchUv(S::Concrete));
  kit.Box({0, -0.7f, 0}, {10, 0.7f, 16});
  for (float z : {-5.0f, 5.0f}) kit.Box({0, -9, z}, {1.6f, 8.4f, 1.6f});
  kit.Paint(SwatchUv(S::Metal));
  for (float x : {-4.8f, 4.8f}) kit.Box({x, 0, 0}, {0.15f, 1.0f, 16});
}

void Snowbank(MeshKit& kit, const PropPlacement& prop) {
  kit.Paint(SwatchUv(S::Snow));
  float length = 1.5f + Variation(prop, 7) * 1.5f;
  for (float z : {-length * 0.5f, length * 0.5f}) kit.Cylinder({0, 0, z}, {0, 0.7f, z}, 1.3f, 7, 0.5f);
}

}  // namespace

// Lamps and lit windows go to `glow`, which is drawn unlit.
void ModelProp(MeshKit& kit, MeshKit& glow, const PropPlacement& prop) {
  // Both kits are placed for each prop, since a placement left from the previous one would put
  // lamps or lit windows in the wrong spot.
  kit.Place(prop.position, prop.yaw, prop.scale);
  glow.Place(prop.position, prop.yaw, prop.scale);
  switch (prop.kind) {
    case PropKind::Tree: Tree(kit, prop); break;
    case PropKind::Pine: Pine(kit, prop); break;
    case PropKind::Bush: Bush(kit, prop); break;
    case PropKind::Rock: Rock(kit, prop); break;
    case PropKind::Cactus: Cactus(kit, prop); break;
    case PropKind::Building: Building(kit, glow, prop, 1); break;
    case PropKind::Tower: Building(kit, glow, prop, 2.2f); break;
    case PropKind::LampPost: LampPost(kit, glow); break;
    case PropKind::Barrier: Barrier(kit); break;
    case PropKind::Fence: Fence(kit); break;
    case PropKind::Sign: Sign(kit); break;
    case PropKind::Bridge: Bridge(kit); break;
    case PropKind::Snowbank: Snowbank(kit, prop); break;
    case PropKind::Count: break;
  }
}

}  // namespace content
