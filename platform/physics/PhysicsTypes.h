#pragma once
// Small value types shared by the physics components and queries: how a
// force is applied, what a ray cast reports, and the layer-mask constant.
#include <cstdint>

#include "platform/core/Math.h"

namespace tr {

class Collider;
class Object;
class Rigidbody;

// How an added force or torque changes a body's motion within one fixed step.
enum class ForceMode {
  Force,           // dv = F dt / m
  Acceleration,    // dv = F dt
  Impulse,         // dv = F / m
  VelocityChange,  // dv = F
};

inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
inline constexpr int kLayerCount = 32;

// What a ray cast learns about the first thing it hit.
struct RaycastHit {
  Vec3 point;
  Vec3 normal;
  float distance = 0;
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the body owning the collider, if any
  Object* object() const;          // the collider's object
};

}  // namespace tr
