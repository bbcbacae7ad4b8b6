#include "content/level/CourseStructures.h"

#include <string>

#include "content/level/CourseBlocks.h"
#include "content/level/CourseSurfaces.h"
#include "game/props/MaterialOffset.h"
#include "platform/core/Asset.h"
#include "platform/core/World.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/WeatherShelter.h"

namespace content {

namespace {

constexpr float kParapetHeight = 1.1f;
constexpr float kParapetThickness = 0.5f;
constexpr float kWaterDepth = 2.5f;   // below the deck
constexpr float kWaterReach = 60;     // metres either side of the road
constexpr float kWaterOverhang = 30;  // beyond each end of the bridge
constexpr float kTunnelHeight = 6.5f;
constexpr float kWallThickness = 1.0f;
constexpr float kTrenchDepth = 1.2f;
constexpr float kTrenchWall = 0.5f;
constexpr float kWallBelowLip = 0.03f;  // just under the landing ramp: no step for a dragged link to catch on
constexpr tr::Color kTrenchFloor{0.30f, 0.26f, 0.22f, 1};
constexpr tr::Color kConcrete{0.62f, 0.62f, 0.60f, 1};
constexpr tr::Color kTunnelWall{0.48f, 0.44f, 0.40f, 1};
constexpr tr::Color kWater{0.18f, 0.42f, 0.70f, 1};

// Pale ripples that the water's scrolling moves downstream.
const tr::Sprite* Ripples() {
  return Pattern("course_ripples", [](int x, int y) -> std::array<unsigned char, 4> {
    unsigned char shade = (x + 2 * y) % 8 < 2 ? 255 : 190;
    return {shade, shade, 255, 255};
  });
}

const tr::Material& WaterMaterial() {
  tr::Material& water = tr::Material::Get("course_water");
  water.color = kWater;
  water.mainTexture = Ripples();
  water.textureScale = {8, 8};
  return water;
}

LineSample Middle(const CourseLine& line, const Span& span) { return line.At(span.start + span.length * 0.5f); }

void BuildBridge(tr::World& world, tr::Object& root, const CourseLine& line, const Span& span, float width, int n) {
  tr::Object* bridge = Holder(world, root, "Bridge" + std::to_string(n), Middle(line, span));
  float side = width * 0.5f + kParapetThickness * 0.5f;
  for (float x : {-side, side}) {
    Block(world, *bridge, x < 0 ? "ParapetLeft" : "ParapetRight",
          {{x, kParapetHeight * 0.5f, 0}, {kParapetThickness, kParapetHeight, span.length}, kConcrete});
  }
  Block(world, *bridge, "Deck", {{0, -0.6f, 0}, {width + 1, 1.1f, span.length}, kConcrete, false});
  // The river: touching it ends the attempt like any ground.
  tr::Object* river =
      Block(world, *bridge, "River",
            {{0, -kWaterDepth, 0}, {width + 2 * kWaterReach, 0.4f, span.length + 2 * kWaterOverhang}, kWater});
  river->tag = "Ground";
  tr::Object* surface = river->Child(0);
  surface->GetComponent<tr::MeshRenderer>()->material = &WaterMaterial();
  surface->AddComponent<MaterialOffset>()->scrollSpeed = 0.15f;
}

void BuildTunnel(tr::World& world, tr::Object& root, const CourseLine& line, const Span& span, float width, int n) {
  tr::Object* tunnel = Holder(world, root, "Tunnel" + std::to_string(n), Middle(line, span));
  float side = width * 0.5f + 0.8f + kWallThickness * 0.5f;
  for (float x : {-side, side}) {
    Block(world, *tunnel, x < 0 ? "WallLeft" : "WallRight",
          {{x, (kTunnelHeight - kGroundDrop) * 0.5f, 0},
           {kWallThickness, kTunnelHeight + kGroundDrop, span.length},
           kTunnelWall});
  }
  Block(world, *tunnel, "Roof",
        {{0, kTunnelHeight + 0.5f, 0}, {2 * side + kWallThickness, 1, span.length}, kTunnelWall});
  // Dry from the road to the roof's top, between the walls and the portals.
  tr::Object* dry = world.CreateObject("Shelter", tunnel);
  dry->transform.SetLocalPosition({0, (kTunnelHeight + 1) * 0.5f, 0});
  dry->AddComponent<tr::WeatherShelter>()->size = {2 * side + kWallThickness, kTunnelHeight + 1, span.length};
}

// A shallow trench under the gap: its floor is ground (a car that falls short
// ends the attempt), and the end walls rise to just under the lips, so chain
// links dragged through it slide up and out instead of under the road. The
// walls are not ground: a tyre's ray reaching past the lip onto the near
// wall's top would count a clean jump as a crash.
void BuildGapTrench(tr::World& world, tr::Object& root, const CourseLine& line, const Span& span, float width, int n) {
  tr::Object* trench = Holder(world, root, "GapTrench" + std::to_string(n), Middle(line, span));
  tr::Object* floor =
      Block(world, *trench, "Floor", {{0, -kTrenchDepth - 0.2f, 0}, {width + 1, 0.4f, span.length}, kTrenchFloor});
  floor->tag = "Ground";
  float wallHeight = kTrenchDepth + span.height - kWallBelowLip;
  for (float side : {-1.0f, 1.0f}) {
    Block(world, *trench, side < 0 ? "NearWall" : "FarWall",
          {{0, wallHeight * 0.5f - kTrenchDepth, side * (span.length * 0.5f + kTrenchWall * 0.5f)},
           {width, wallHeight, kTrenchWall},
           kConcrete});
  }
}

}  // namespace

void BuildCourseStructures(tr::World& world, tr::Object& levelRoot, const CourseLine& line, float roadWidth) {
  int n = 0;
  for (const Span& span : line.bridges) BuildBridge(world, levelRoot, line, span, roadWidth, ++n);
  n = 0;
  for (const Span& span : line.tunnels) BuildTunnel(world, levelRoot, line, span, roadWidth, ++n);
  n = 0;
  for (const Span& span : line.gaps) BuildGapTrench(world, levelRoot, line, span, roadWidth, ++n);
}

}  // namespace content
