/*
 * Merges props into one lit mesh per 100 m square, with a second, unlit mesh for what glows.
 * BuildScenery takes over the list of props and sorts them into squares once its holder is shown.
 * AddChunk then fills the meshes named after that square's index, or reuses them if already
 * filled.
 */
#include "content/scenery/SceneryKit.h"

#include <cmath>
#include <map>
#include <utility>

#include "content/level/CourseStart.h"
#include "content/model/MeshKit.h"
#include "content/scenery/BuildWhenShown.h"
#include "content/scenery/Palette.h"
#include "platform/core/World.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"

namespace content {

namespace {

constexpr float kChunk = 100;  // metres: one merged mesh per square of this side

using ChunkKey = std::pair<int, int>;

const tr::Material& GlowMaterial() {
  tr::Material& glow = tr::Material::Get("scenery glow");
  if (!glow.mainTexture) {
    // Shares the palette picture, so SwatchUv works for both meshes.
    glow.mainTexture = PaletteMaterial().mainTexture;
    glow.unlit = true;
  }
  return glow;
}

void AddChunk(tr::World& world, tr::Object& holder, const std::string& meshName,
              const std::vector<const PropPlacement*>& props) {
  tr::Mesh& lit = tr::Mesh::Get(meshName);
  tr::Mesh& glowing = tr::Mesh::Get(meshName + " glow");
  if (lit.vertices.empty()) {  // the same level always places the same props
    MeshKit kit(lit), glow(glowing);
    for (const PropPlacement* prop : props) ModelProp(kit, glow, *prop);
    kit.Finish();
    glow.Finish();
  }
  tr::Object* chunk = world.CreateObject("SceneryChunk", &holder);
  chunk->SetLayer(kOffMapLayer);
  chunk->AddComponent<tr::MeshRenderer>(&lit, &PaletteMaterial());
  if (!glowing.indices.empty()) {
    tr::Object* glow = world.CreateObject("SceneryGlow", chunk);
    glow->SetLayer(kOffMapLayer);
    glow->AddComponent<tr::MeshRenderer>(&glowing, &GlowMaterial());
  }
}

}  // namespace

void BuildScenery(tr::World& world, tr::Object& parent, const std::string& name, std::vector<PropPlacement> props) {
  DeferredHolder(world, parent, "Scenery", [name, props = std::move(props)](tr::Object& holder) {
    std::map<ChunkKey, std::vector<const PropPlacement*>> chunks;
    for (const PropPlacement& prop : props) {
      // Rounds down rather than towards zero: x = -30 gives square -1, whereas a plain cast would
      // give 0 and make the squares around the origin twice as wide.
      ChunkKey key{static_cast<int>(std::floor(prop.position.x / kChunk)),
                   static_cast<int>(std::floor(prop.position.z / kChunk))};
      chunks[key].push_back(&prop);
    }
    int index = 0;
    // The map's sorted order gives a square the same index on each load, which the reuse of meshes
    // by name depends on.
    for (const auto& [key, chunkProps] : chunks) {
      AddChunk(holder.world(), holder, name + " scenery " + std::to_string(index++), chunkProps);
    }
  });
}

}  // namespace content
