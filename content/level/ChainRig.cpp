#include "content/level/ChainRig.h"

#include "content/level/CourseStart.h"
#include "game/level/ChainLink.h"
#include "platform/core/World.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/ChainVisual.h"
#include "content/sound/ChainSounds.h"

namespace content {

namespace {

const tr::Material& Steel() {
  tr::Material& steel = tr::Material::Get("chain steel");
  steel.color = {0.78f, 0.79f, 0.84f, 1};
  return steel;
}

int levelChainLinks = 20;

}  // namespace

void SetLevelChainLinks(int count) { levelChainLinks = count; }

// The anchors are kinematic, so the chain never tugs at the vehicles. The
// chain's keeper holds the links together, so the joints carry little while
// the chain hangs slack (dragged over the road at 150 km/h, ramps and bends
// included, they stay well below the break force); pulled taut, the chain
// gives half a metre and parts, well within a second of the player braking,
// stopping or falling back.
tr::ChainSettings LevelChainSettings() {
  tr::ChainSettings settings;
  settings.linkCount = levelChainLinks;
  settings.linkSize = {0.15f, 0.15f, 0.4f};  // 8 m of chain over the 6 m gap
  settings.linkMass = 2;
  settings.linkFriction = 0;
  settings.breakForce = 7000;
  settings.slack = 0.5f;
  settings.layer = kChainLayer;
  return settings;
}

ChainParts BuildChainRig(tr::World& world, tr::Object& parent) {
  ChainParts parts;
  parts.left = world.CreateObject("chainJointLeft", &parent);
  parts.left->transform.SetPosition(kLeftAnchor);
  parts.right = world.CreateObject("chainJointRight", &parent);
  parts.right->transform.SetPosition(kRightAnchor);
  parts.root = world.CreateObject("Chain", &parent);
  parts.root->AddComponent<ChainLink>();
  tr::ChainSettings settings = LevelChainSettings();
  std::vector<tr::Object*> links = tr::ChainBuilder::Build(world, *parts.root, *parts.left, *parts.right, settings);
  // Beside the root, whose every child must be a link.
  tr::Object* look = world.CreateObject("ChainLook", &parent);
  look->SetLayer(kOffMapLayer);  // on the minimap it lies under the cars' icons
  auto* visual = look->AddComponent<tr::ChainVisual>();
  visual->links = links;
  visual->linkLength = settings.linkSize.z;
  visual->mesh = &tr::Mesh::Get("chain links");
  look->AddComponent<tr::MeshRenderer>(visual->mesh, &Steel());
  look->AddComponent<ChainSounds>()->links = links;
  return parts;
}

}  // namespace content
