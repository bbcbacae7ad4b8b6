#include "content/level/ChainRig.h"

#include "content/level/CourseStart.h"
#include "game/level/ChainLink.h"
#include "platform/core/World.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/MeshShapes.h"

namespace content {

namespace {
constexpr tr::Color kSteel{0.55f, 0.56f, 0.60f, 1};
int levelChainLinks = 20;
}  // namespace

void SetLevelChainLinks(int count) { levelChainLinks = count; }

// The anchors are kinematic, so the chain never tugs at the vehicles: a link
// gives way when the two ends part faster than the chain can follow. Dragged
// over the road at 150 km/h (ramps and bends included) the links see up to
// about 4.5 kN; the player braking behind the AI pulls past 7 kN within about
// three seconds, coasting to a stop while it drives on within 8 to 18.
// Friction on the road would double the drag spikes, heavier links scale
// spikes and pulls alike.
tr::ChainSettings LevelChainSettings() {
  tr::ChainSettings settings;
  settings.linkCount = levelChainLinks;
  settings.linkSize = {0.15f, 0.15f, 0.4f};  // 8 m of chain over the 6 m gap
  settings.linkMass = 2;
  settings.linkFriction = 0;
  settings.breakForce = 7000;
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
  const tr::Material& steel = tr::Material::Colored(kSteel);
  for (tr::Object* link : tr::ChainBuilder::Build(world, *parts.root, *parts.left, *parts.right, settings)) {
    // A child of its own turns the upright cylinder along the link.
    tr::Object* look = world.CreateObject("LinkVisual", link);
    look->transform.SetLocalEulerAngles({90, 0, 0});
    look->transform.SetLocalScale({settings.linkSize.x, settings.linkSize.z, settings.linkSize.y});
    look->AddComponent<tr::MeshRenderer>(&tr::UnitCylinder(), &steel);
  }
  return parts;
}

}  // namespace content
