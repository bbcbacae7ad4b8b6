#pragma once
// The chain of the level scene: 20 jointed links between the two anchors at
// the start line, tuned to hold while the player keeps pace with the AI
// vehicle and to give way when the player brakes or stops while the AI
// pulls away. Links and vehicles share layer 8, so on the chain they pass
// through one another and the wheels ignore the links; a waker keeps the
// links from sleeping through the wait before the start.
#include "platform/physics/ChainBuilder.h"

namespace tr {
class Object;
class World;
}  // namespace tr

namespace content {

// Longer than the anchor gap plus twice the anchor height, so it lies slack on the road.
tr::ChainSettings LevelChainSettings();
// The number of links chains are built with from now on: 20 unless a
// benchmark measuring how the cost grows with the chain asks for another.
void SetLevelChainLinks(int count);

struct ChainParts {
  tr::Object* root = nullptr;
  tr::Object* left = nullptr;
  tr::Object* right = nullptr;
};
ChainParts BuildChainRig(tr::World& world, tr::Object& parent);

}  // namespace content
