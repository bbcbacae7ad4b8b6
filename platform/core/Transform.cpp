#include "platform/core/Transform.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Object.h"
#include "platform/core/PhysicalLimits.h"

namespace tr {

namespace {
std::uint64_t changeCounter = 0;

// The last matrix a world point was brought back through, with its inverse:
// the children of one parent placed in world space one after another (a
// chain's links, every step) invert its matrix once. The inverse is a pure
// function of the matrix, so an equal matrix reuses it; one entry for the
// process instead of one per transform, which few ever need.
struct LastInverse {
  Mat4 matrix;
  Mat4 inverse;
  bool valid = false;
};
LastInverse lastInverse;

const Mat4& InverseOf(const Mat4& matrix) {
  if (!lastInverse.valid || std::memcmp(matrix.m, lastInverse.matrix.m, sizeof matrix.m) != 0)
    lastInverse = {matrix, matrix.InverseAffine(), true};
  return lastInverse.inverse;
}
}  // namespace

Transform* Transform::parent() const {
  Object* p = owner_->parent();
  return p ? &p->transform : nullptr;
}

void Transform::MarkChanged() { version_ = ++changeCounter; }

std::uint64_t Transform::WorldVersion() const {
  std::uint64_t newest = version_;
  for (Transform* p = parent(); p; p = p->parent()) newest = std::max(newest, p->version_);
  return newest;
}

void Transform::SetLocalPosition(Vec3 value) {
  if (!WithinMagnitude(value, kMaxCoordinate)) {
    AcceptMagnitude(value, kMaxCoordinate, "position of " + gameObject().name);  // logs it
    return;
  }
  localPosition_ = value;
  MarkChanged();
}

void Transform::SetLocalRotation(Quat value) {
  localRotation_ = value.Normalized();
  MarkChanged();
}

void Transform::SetLocalScale(Vec3 value) {
  localScale_ = value;
  MarkChanged();
}

Vec3 Transform::position() const {
  Transform* p = parent();
  return p ? p->TransformPoint(localPosition_) : localPosition_;
}

Quat Transform::rotation() const {
  Transform* p = parent();
  if (!p) return localRotation_;
  std::uint64_t version = WorldVersion();
  if (version != rotationVersion_) {
    worldRotation_ = (p->rotation() * localRotation_).Normalized();
    rotationVersion_ = version;
  }
  return worldRotation_;
}

Vec3 Transform::lossyScale() const {
  Transform* p = parent();
  return p ? tr::Scale(p->lossyScale(), localScale_) : localScale_;
}

void Transform::SetPosition(Vec3 value) {
  Transform* p = parent();
  SetLocalPosition(p ? p->InverseTransformPoint(value) : value);
}

void Transform::SetRotation(Quat value) {
  Transform* p = parent();
  SetLocalRotation(p ? p->rotation().Inverse() * value : value);
}

void Transform::SetPositionAndRotation(Vec3 worldPosition, Quat worldRotation) {
  SetPosition(worldPosition);
  SetRotation(worldRotation);
}

void Transform::Translate(Vec3 offset, Space space) {
  Vec3 worldOffset = space == Space::Self ? rotation() * offset : offset;
  SetPosition(position() + worldOffset);
}

void Transform::Rotate(Vec3 eulerDegrees, Space space) {
  Quat delta = Quat::Euler(eulerDegrees);
  if (space == Space::Self) {
    SetLocalRotation(localRotation_ * delta);
  } else {
    SetRotation(delta * rotation());
  }
}

void Transform::LookAt(Vec3 worldTarget, Vec3 worldUp) {
  Vec3 direction = worldTarget - position();
  if (direction.SqrLength() < 1e-12f) return;
  SetRotation(Quat::LookRotation(direction, worldUp));
}

// Points go through the full chain of matrices: a turned child of a stretched
// parent is stretched along the parent's axes, which one rotation and one
// scale cannot express.
Vec3 Transform::TransformPoint(Vec3 local) const { return LocalToWorld().MultiplyPoint(local); }

Vec3 Transform::InverseTransformPoint(Vec3 world) const { return InverseOf(LocalToWorld()).MultiplyPoint(world); }

Mat4 Transform::LocalToWorld() const {
  std::uint64_t version = WorldVersion();
  if (version == worldVersion_) return world_;
  Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
  Transform* p = parent();
  world_ = p ? p->LocalToWorld() * local : local;
  worldVersion_ = version;
  return world_;
}

}  // namespace tr
