#pragma once
// Position, rotation and scale of an object relative to its parent, with the
// world-space view derived on demand.
#include <cstdint>
#include <limits>

#include "platform/core/Math.h"

namespace tr {

class Object;

enum class Space { World, Self };

class Transform {
 public:
  explicit Transform(Object& owner) : owner_(&owner) {}

  Object& gameObject() const { return *owner_; }
  Transform* parent() const;

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalPosition(Vec3 value);
  void SetLocalRotation(Quat value);
  void SetLocalScale(Vec3 value);
  void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(Quat::Euler(degrees)); }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  Vec3 lossyScale() const;
  void SetPosition(Vec3 value);
  void SetRotation(Quat value);
  void SetEulerAngles(Vec3 degrees) { SetRotation(Quat::Euler(degrees)); }
  void SetPositionAndRotation(Vec3 position, Quat rotation);

  Vec3 forward() const { return rotation() * Vec3::Forward(); }
  Vec3 right() const { return rotation() * Vec3::Right(); }
  Vec3 up() const { return rotation() * Vec3::Up(); }

  void Translate(Vec3 offset, Space space = Space::Self);
  void Rotate(Vec3 eulerDegrees, Space space = Space::Self);
  void LookAt(Vec3 worldTarget, Vec3 worldUp = Vec3::Up());

  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 TransformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 InverseTransformDirection(Vec3 world) const { return rotation().Inverse() * world; }
  Mat4 LocalToWorld() const;

  // Grows whenever this transform or any ancestor changes: lets the physics
  // layer notice a teleport without comparing poses.
  std::uint64_t WorldVersion() const;
  void MarkChanged();

 private:
  static constexpr std::uint64_t kNotCached = std::numeric_limits<std::uint64_t>::max();
  Object* owner_;
  Vec3 localPosition_;
  Quat localRotation_;
  Vec3 localScale_{1, 1, 1};
  std::uint64_t version_ = 0;
  // The world-space view, kept with the WorldVersion it was derived at: the
  // same arithmetic as deriving it afresh, done once per change of the chain.
  mutable Mat4 world_;
  mutable Quat worldRotation_;
  mutable std::uint64_t worldVersion_ = kNotCached;
  mutable std::uint64_t rotationVersion_ = kNotCached;
};

}  // namespace tr
