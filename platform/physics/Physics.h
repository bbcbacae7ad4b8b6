#pragma once
// Game code's door to the running physics world: layer collision rules,
// ray casts, gravity and teleports. Without a physics world each call says
// so in the log and does nothing.
#include <cfloat>
#include <cstdint>

#include "platform/physics/PhysicsTypes.h"

namespace tr {

class Physics {
 public:
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);

  static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance, RaycastHit& hit,
                      std::uint32_t layerMask = kAllLayers);
  static bool Raycast(Vec3 origin, Vec3 direction, float maxDistance = FLT_MAX, std::uint32_t layerMask = kAllLayers);

  static Vec3 gravity();
  static void SetGravity(Vec3 value);

  // Puts the body of `object` (its own, or the nearest above it) on a pose at
  // rest, as if it had been driven there: its triggers and contacts fire on
  // the next physics step. False (and a log line) when there is no body.
  static bool Teleport(Object& object, Vec3 position, Quat rotation);
};

}  // namespace tr
