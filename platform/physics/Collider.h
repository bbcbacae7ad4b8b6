#pragma once
// The base of every collider: a shape on an object that either belongs to the
// nearest physics body above it (a compound of all that body's colliders) or,
// without one, stands on its own as static scenery. A trigger reports overlaps
// instead of colliding.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tr {

class PhysicsWorld;
class Rigidbody;
namespace native {
struct CollisionRecord;
}

class Collider : public Component {
  TR_COMPONENT(Collider)
 public:
  Collider();
  ~Collider() override;

  Vec3 center;  // offset of the shape in the object's local space
  float friction = 0.6f;
  float bounciness = 0.0f;

  bool isTrigger() const { return isTrigger_; }
  void SetTrigger(bool value);
  Rigidbody* attachedRigidbody() const { return owner_; }
  // The collider's point nearest to `point`, in world space; the point itself when inside.
  Vec3 ClosestPoint(Vec3 point) const;
  bool Contains(Vec3 point) const;
  // Rebuilds the native shape after its size fields changed at run time.
  void Refresh();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Used by the physics world.
  void SetOwner(Rigidbody* owner) { owner_ = owner; }
  bool standalone() const { return impl_ != nullptr; }
  void MakeStandalone(PhysicsWorld& world, Rigidbody* owner);
  void DropStandalone();
  void SyncStandalone();
  void AfterLayerChange();
  native::CollisionRecord* standaloneRecord() const;

 protected:
  // Nearest point in the shape's own space (object space less `center`, unscaled).
  virtual Vec3 ShapeClosestPoint(Vec3 local, bool& inside) const = 0;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  Rigidbody* owner_ = nullptr;
  PhysicsWorld* world_ = nullptr;
  bool isTrigger_ = false;
};

}  // namespace tr
