#pragma once
// The scenery prop kit: what stands beside a course, given as plain data
// (kind, place, turn, size, theme) so a course designer places props from a
// table and the kit decides how each looks. Props are drawn only: nothing
// collides with them (hazards a vehicle can hit are level props of their
// own). The kit merges every prop of a stretch of about 100 m into one mesh
// in one palette material, so a well-dressed course costs a few draw calls
// and the renderer still skips stretches out of view.
#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace tr {
class Object;
class World;
}  // namespace tr

namespace content {

enum class PropKind {
  Tree, Pine, Bush, Rock, Cactus, Building, Tower, LampPost, Barrier, Fence, Sign, Bridge, Snowbank, Count
};

// The five scenery themes the levels pass through.
enum class SceneryTheme { Desert, Highway, Snow, Water, City };

struct PropPlacement {
  PropKind kind = PropKind::Tree;
  tr::Vec3 position;           // world, the prop's foot
  float yaw = 0;               // degrees about y; 0 faces +z
  float scale = 1;             // uniform; the kit's sizes are real-world metres at 1
  SceneryTheme theme = SceneryTheme::Highway;  // snow caps, sand tones, lit windows...
};

// Builds the merged scenery below `parent`; `name` keeps each level's meshes apart.
// The meshes are made the first time `parent` is shown (a level scene holds
// every level, and only one is ever played), and kept for later loads.
void BuildScenery(tr::World& world, tr::Object& parent, const std::string& name, std::vector<PropPlacement> props);

// A prop's look, appended at its placement: lamps and lit windows to `glow`, the rest to `kit`.
class MeshKit;
void ModelProp(MeshKit& kit, MeshKit& glow, const PropPlacement& prop);

}  // namespace content
