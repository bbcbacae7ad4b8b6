#pragma once
// Lays a chain of jointed links between two anchors, for scene content. The
// links are children of the chain root, each carrying the joint to its
// neighbour on the player's side (link 1 to the left anchor), so every direct
// child of the root carries a joint; the right anchor carries the joint to
// the last link and does not break. The anchors are kinematic bodies outside
// the root that follow whatever they are parented to. A chain longer than
// the gap between the anchors is laid in a flat arc so no joint starts
// stretched. A ChainKeeper on the root holds the links together.
#include <cfloat>
#include <vector>

#include "platform/core/Math.h"

namespace tr {

class Joint;
class Object;
class World;

struct ChainSettings {
  int linkCount = 20;
  Vec3 linkSize{0.15f, 0.15f, 0.4f};  // capsule bounds; z runs along the chain
  float linkMass = 8.0f;
  float linkFriction = 0.3f;
  float linkSpacing = 0.0f;           // joint to joint; 0 = the link's length
  float breakForce = 10000.0f;
  float slack = 0.5f;                 // metres a taut chain gives before its tension reaches breakForce
  float breakTorque = FLT_MAX;
  float swingLimit = 70.0f;
  float twistLimit = 20.0f;
  int layer = 8;
};

class ChainBuilder {
 public:
  // Returns the links, player's end first. Refuses (empty result, log line)
  // a count below 1 or anchors in the same place.
  static std::vector<Object*> Build(World& world, Object& root, Object& leftAnchor, Object& rightAnchor,
                                    const ChainSettings& settings = ChainSettings());
  // Lays a built chain's links again between its anchors where they are now,
  // at rest, and joins again any link whose joint broke. False (and a log
  // line) for a root that holds no chain.
  static bool Relay(Object& root);
  // Link n (1-based from the player's end) and its joint, if still there.
  static Object* Link(const Object& root, int n);
  static Joint* LinkJoint(const Object& root, int n);
  // Breaks link n's joint as an overload would; false when there is none.
  static bool BreakLink(const Object& root, int n);
};

}  // namespace tr
