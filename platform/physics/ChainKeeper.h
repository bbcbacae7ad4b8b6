#pragma once
// Keeps a jointed chain a chain. The joint solver alone lets a long chain
// between two kinematic anchors stretch like a spring (its links are light
// next to what pulls them), so after every physics step this pulls the links
// back onto one another: neighbours stay joined and the chain never grows
// past its length. What the anchors still ask beyond that length becomes
// tension, a stiff spring of `slack` metres up to `breakForce`, carried by
// the joint the solver loads most; the joint breaks by its own force test,
// so a chain pulled taut parts at one link once it has given `slack`.
#include <vector>

#include "platform/core/Component.h"
#include "platform/physics/ChainBuilder.h"
#include "platform/physics/PhysicsWorld.h"

namespace tr {

class Joint;
class Object;
class Rigidbody;

class ChainKeeper : public Component, public PhysicsWorld::StepListener {
  TR_COMPONENT(ChainKeeper)
 public:
  Object* leftAnchor = nullptr;    // the chain's two ends, kinematic
  Object* rightAnchor = nullptr;
  std::vector<Object*> links;      // from the left anchor on; each carries the joint to its predecessor
  ChainSettings settings;          // what the chain was built with (slack, break force, joint limits)

  float tension = 0;               // read-out: newtons in the last step
  float span() const;              // metres between the anchors
  float length() const;            // metres of chain, joint to joint

  void OnEnable() override;
  void OnDisable() override;

  // One projection; run by the physics world after every step.
  void AfterPhysicsStep(float dt) override;
  void ForgetWorld() override { world_ = nullptr; }

 private:
  struct Piece {
    Rigidbody* body;
    float half;    // half the link's length, joint to joint
    Joint* joint;  // to its predecessor, while it holds (nothing breaks during a projection)
  };
  bool CollectPieces(std::vector<Piece>& pieces) const;  // false when a link is lost
  bool Joined(size_t link) const { return pieces_[link].joint != nullptr; }
  // Joins the links of one unbroken run; returns how far its ends are pulled past its length.
  float Project(std::vector<Vec3>& points, const std::vector<float>& lengths, bool fixedStart, bool fixedEnd) const;
  void Place(const std::vector<Piece>& run, const std::vector<Vec3>& points, float dt) const;
  void LoadWeakestJoint();
  PhysicsWorld* world_ = nullptr;
  // Scratch lists kept between steps, so they keep their room.
  std::vector<Piece> pieces_;
  std::vector<Piece> run_;
  std::vector<Vec3> points_;
  std::vector<float> lengths_;
};

}  // namespace tr
