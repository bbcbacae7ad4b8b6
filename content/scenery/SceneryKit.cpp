#include "content/scenery/SceneryKit.h"

#include <cmath>
#include <map>
#include <utility>

#include "content/model/MeshKit.h"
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
    glow.mainTexture = PaletteMaterial().mainTexture;
    glow.unlit = true;
  }
  return glow;
}

void AddChunk(tr::World& world, tr::Object& holder, const std::string& meshName,
              const std::vector<const PropPlacement*>& props) {
  tr::Mesh& lit = tr::Mesh::Get(meshName);
  tr::Mesh& glowing = tr::Mesh::Get(meshName + " glow");
  MeshKit kit(lit), glow(glowing);
  for (const PropPlacement* prop : props) ModelProp(kit, glow, *prop);
  kit.Finish();
  glow.Finish();
  tr::Object* chunk = world.CreateObject("SceneryChunk", &holder);
  chunk->AddComponent<tr::MeshRenderer>(&lit, &PaletteMaterial());
  if (!glowing.indices.empty()) {
    world.CreateObject("SceneryGlow", chunk)->AddComponent<tr::MeshRenderer>(&glowing, &GlowMaterial());
  }
}

}  // namespace

void BuildScenery(tr::World& world, tr::Object& parent, const std::string& name,
                  std::span<const PropPlacement> props) {
  tr::Object* holder = world.CreateObject("Scenery", &parent);
  // Drawn only: a run with no renderer keeps the object and skips the meshes.
  if (!tr::Mesh::drawing) return;
  std::map<ChunkKey, std::vector<const PropPlacement*>> chunks;
  for (const PropPlacement& prop : props) {
    ChunkKey key{static_cast<int>(std::floor(prop.position.x / kChunk)),
                 static_cast<int>(std::floor(prop.position.z / kChunk))};
    chunks[key].push_back(&prop);
  }
  // The holder's pose is undone once, so props stay where the course data puts them.
  holder->transform.SetPosition({});
  holder->transform.SetRotation(tr::Quat::Identity());
  int index = 0;
  for (const auto& [key, chunkProps] : chunks) {
    AddChunk(world, *holder, name + " scenery " + std::to_string(index++), chunkProps);
  }
}

}  // namespace content
