#pragma once
// The physics layer's own sources meet Bullet through this header without
// including it: the engine's left-handed frame is mirrored along z at the
// boundary (Bullet's maths reads right-handed), and the few native objects
// that several sources share travel as opaque handles. Nothing outside
// platform/physics and platform/vehicle includes this.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"

namespace tr {

class Collider;
class Object;
class PhysicsWorld;
class Rigidbody;

namespace native {

// Converts into any Bullet vector or quaternion type on assignment.
struct VecOut {
  float x, y, z;
  template <class V> operator V() const { return V(x, y, z); }
};
struct QuatOut {
  float x, y, z, w;
  template <class Q> operator Q() const { return Q(x, y, z, w); }
};

// Points, directions, velocities and forces flip z; angular quantities
// (axial vectors) flip x and y; rotations likewise.
inline VecOut Point(Vec3 v) { return {v.x, v.y, -v.z}; }
inline VecOut Axial(Vec3 v) { return {-v.x, -v.y, v.z}; }
inline QuatOut Rotation(Quat q) { return {-q.x, -q.y, q.z, q.w}; }
template <class V> Vec3 ToPoint(const V& v) {
  return {static_cast<float>(v.x()), static_cast<float>(v.y()), -static_cast<float>(v.z())};
}
template <class V> Vec3 ToAxial(const V& v) {
  return {-static_cast<float>(v.x()), -static_cast<float>(v.y()), static_cast<float>(v.z())};
}
template <class Q> Quat ToRotation(const Q& q) {
  return {-static_cast<float>(q.x()), -static_cast<float>(q.y()), static_cast<float>(q.z()),
          static_cast<float>(q.w())};
}

// Collision filter groups (Bullet's own bit values).
inline constexpr int kDynamicGroup = 1;
inline constexpr int kStaticGroup = 2;
inline constexpr int kKinematicGroup = 4;
inline constexpr int kAllGroups = -1;

// What every native collision object points back to.
struct CollisionRecord {
  Rigidbody* body = nullptr;      // the owning body (a body's own object, or a trigger on its subtree)
  Collider* collider = nullptr;   // a collider simulated on its own (static or trigger)
  int layer = 0;
  bool trigger = false;
  // The collider a contact or ray reports: the standalone collider, or a body's compound child.
  Collider* ColliderAt(int childIndex) const;
  Object* OwnerObject() const;    // the body's object, else the collider's
};

template <class CollisionObject>
CollisionRecord* RecordOf(const CollisionObject* object) {
  return object ? static_cast<CollisionRecord*>(object->getUserPointer()) : nullptr;
}

// Opaque handles: btDiscreteDynamicsWorld*, btRigidBody* (null until simulated).
void* WorldHandle(PhysicsWorld& world);
void* BodyHandle(Rigidbody& body);

// A collision shape built from a collider's description (btCollisionShape*).
struct Shape;
struct ShapeDeleter {
  void operator()(Shape* shape) const;
};
using ShapePtr = std::unique_ptr<Shape, ShapeDeleter>;
ShapePtr CreateShape(const Collider& collider, Vec3 scale, bool forDynamicBody);
void* ShapeHandle(Shape& shape);

}  // namespace native
}  // namespace tr
