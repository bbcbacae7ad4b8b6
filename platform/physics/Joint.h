#pragma once
// A ball-and-socket joint with swing and twist limits between this object's
// body and a connected body (or the world). It breaks when the force or
// torque it transmitted in a step exceeds its break values: it is then taken
// off its object (gone by the end of the frame), every component of the
// object hears OnJointBreak, and the trace records "joint-break".
#include <cfloat>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace tr {

class PhysicsWorld;
class Rigidbody;

class Joint : public Component {
  TR_COMPONENT(Joint)
 public:
  Joint();
  ~Joint() override;

  Rigidbody* connectedBody = nullptr;  // null: jointed to the world
  Vec3 anchor;                         // in this object's local space
  Vec3 axis{1, 0, 0};                  // twist axis, local
  float swingLimit = 45.0f;            // degrees either side, both swing axes
  float twistLimit = 30.0f;            // degrees either side
  float breakForce = FLT_MAX;          // newtons
  float breakTorque = FLT_MAX;         // newton metres
  // Load carried beside what the solver applies (a taut chain's tension), counted in the break test.
  float addedForce = 0;

  bool broken() const { return broken_; }
  // What the joint transmitted in the last step.
  float currentForce() const { return lastForce_; }
  float currentTorque() const { return lastTorque_; }
  // Breaks the joint now, exactly as an overload would.
  void Break();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Used by the physics world.
  bool built() const;
  void Build();
  void Unbuild();
  bool Uses(const Rigidbody& body) const;
  // Wakes both jointed bodies (a kinematic end moved: sleeping links must follow).
  void WakeBodies();
  // The force the solver applied in the last step, before any added load.
  float SolverForce() const;
  // Reads the step's feedback; true when the joint must break.
  bool Overloaded(float dt);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  PhysicsWorld* world_ = nullptr;
  float lastForce_ = 0;
  float lastTorque_ = 0;
  bool broken_ = false;
};

}  // namespace tr
