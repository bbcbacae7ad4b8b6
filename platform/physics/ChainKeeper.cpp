/*
 * After each physics step, turns the links into a line of joint points, corrects that line and
 * writes it back to the bodies. AfterPhysicsStep gathers the links, cuts them into runs at broken
 * joints, and sends each run through Project and then Place. A run held by both anchors and too
 * short for them yields the tension, which LoadWeakestJoint puts on one joint at the end. The
 * lists of pieces and points are members reused from step to step, and Joined is valid only once
 * CollectPieces has filled its list.
 */
#include "platform/physics/ChainKeeper.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Register.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"

namespace tr {

namespace {

constexpr int kPasses = 8;                // there and back again, until both ends hold
constexpr float kSettled = 1e-3f;         // metres left at the far end that count as joined
constexpr float kMostCorrection = 20.0f;  // m/s a projection may add, so a jump of an anchor flings nothing

Joint* JointOf(const Object* object) {
  Joint* joint = object && !object->IsDestroyed() ? object->GetComponent<Joint>() : nullptr;
  return joint && !joint->broken() && !joint->IsDestroyed() ? joint : nullptr;
}

// Gives the point `length` away from `from` in the direction of `to`. Two points that coincide
// have no direction, so forward is used instead of dividing by almost zero.
Vec3 Towards(Vec3 from, Vec3 to, float length) {
  Vec3 d = to - from;
  float n = d.Length();
  return n > 1e-6f ? from + d * (length / n) : from + Vec3::Forward() * length;
}

// Keeps the direction and shortens only the size: 30 m/s with a limit of 20 is scaled by two
// thirds.
Vec3 Capped(Vec3 v, float most) {
  float n = v.Length();
  return n > most ? v * (most / n) : v;
}

// Keeps the first point and sets each later one at its length from the one before. `lengths` holds
// one entry fewer than `p`.
void Forward(std::vector<Vec3>& p, const std::vector<float>& lengths) {
  for (size_t i = 1; i < p.size(); ++i) p[i] = Towards(p[i - 1], p[i], lengths[i - 1]);
}

void Backward(std::vector<Vec3>& p, const std::vector<float>& lengths) {
  // The test decrements the unsigned index before the body runs, so four points are handled as 2,
  // 1, 0 and the last stays where it is.
  for (size_t i = p.size() - 1; i-- > 0;) p[i] = Towards(p[i + 1], p[i], lengths[i]);
}

}  // namespace

void ChainKeeper::OnEnable() {
  // The world is remembered so that OnDisable unregisters from the same one, even if the current
  // world has changed by then.
  world_ = PhysicsWorld::Current();
  if (world_) world_->AddStepListener(*this);
}

void ChainKeeper::OnDisable() {
  if (world_) world_->RemoveStepListener(*this);
  world_ = nullptr;
}

float ChainKeeper::span() const {
  return leftAnchor && rightAnchor ? Distance(leftAnchor->transform.position(), rightAnchor->transform.position()) : 0.0f;
}

// Each joint sits half a link from its centre, so 20 links with an anchor z of -0.2 make 8 metres.
// Links whose joint is broken but still present count too.
float ChainKeeper::length() const {
  float total = 0;
  for (Object* link : links) {
    const Joint* joint = link && !link->IsDestroyed() ? link->GetComponent<Joint>() : nullptr;
    if (joint) total += 2 * std::fabs(joint->anchor.z);
  }
  return total;
}

// Fills the scratch list in place, so a steady step allocates nothing.
bool ChainKeeper::CollectPieces(std::vector<Piece>& pieces) const {
  pieces.clear();
  for (Object* link : links) {
    Rigidbody* body = link && !link->IsDestroyed() ? link->GetComponent<Rigidbody>() : nullptr;
    if (!body || body->frozen()) return false;  // a link lost below the world's floor: nothing left to keep
    Joint* joint = link->GetComponent<Joint>();
    bool holds = joint && !joint->broken() && !joint->IsDestroyed();
    // The length is taken even from a broken joint, so a parted link keeps its size; only the
    // joint pointer is dropped, which starts a new run there.
    pieces.push_back({body, joint ? std::fabs(joint->anchor.z) : 0.0f, holds ? joint : nullptr});
  }
  return !pieces.empty();
}

// Fixed at both ends and too short for the gap: a straight line, the shortfall shared out.
float ChainKeeper::Project(std::vector<Vec3>& p, const std::vector<float>& lengths, bool fixedStart,
                           bool fixedEnd) const {
  Vec3 start = p.front(), end = p.back();
  // With an end free nothing can be pulled taut, so these cases return 0. The line is rebuilt from
  // the held end, or from its first point when neither is held.
  if (!fixedStart && !fixedEnd) {
    Forward(p, lengths);
    return 0;
  }
  if (!fixedEnd) {
    Forward(p, lengths);
    return 0;
  }
  if (!fixedStart) {
    Backward(p, lengths);
    return 0;
  }
  float total = 0;
  for (float l : lengths) total += l;
  float gap = Distance(start, end);
  // Two lengths of 0.4 over a gap of 1 put the middle point halfway and return 0.2.
  if (gap >= total) {
    float along = 0;
    for (size_t i = 1; i + 1 < p.size(); ++i) {
      along += lengths[i - 1];
      p[i] = Lerp(start, end, along / total);
    }
    return gap - total;
  }
  for (int pass = 0; pass < kPasses; ++pass) {
    Backward(p, lengths);
    p.front() = start;
    Forward(p, lengths);
    if (Distance(p.back(), end) < kSettled) break;
  }
  // Nearly straight, the passes close in slowly: what is left is shared out along the chain.
  Vec3 left = end - p.back();
  // The first point takes none of the remainder and the last takes all of it, so both ends meet
  // their anchors; of five points the middle one moves by half.
  for (size_t i = 1; i < p.size(); ++i) p[i] = p[i] + left * (static_cast<float>(i) / static_cast<float>(p.size() - 1));
  return 0;
}

void ChainKeeper::Place(const std::vector<Piece>& run, const std::vector<Vec3>& p, float dt) const {
  for (size_t i = 0; i < run.size(); ++i) {
    Rigidbody& body = *run[i].body;
    Vec3 from = p[i], to = p[i + 1];
    Vec3 centre = (from + to) * 0.5f;
    Quat turn = body.rotation();
    Vec3 along = to - from;
    // The current up direction is passed on to keep the link's roll. A segment of almost no length
    // has no direction, so the old rotation stays.
    if (along.SqrLength() > 1e-12f) turn = Quat::LookRotation(along, turn * Vec3::Up());
    Vec3 moved = centre - body.position();
    // The shift becomes velocity as well: 0.01 m in a step of 0.02 s adds 0.5 m/s, while 1 m would
    // add 50 and is held to 20.
    Vec3 velocity = body.velocity() + Capped(moved / dt, kMostCorrection);
    Vec3 spin = body.angularVelocity();
    body.TeleportBetweenSteps(centre, turn);
    body.SetVelocity(velocity);
    body.SetAngularVelocity(spin);
  }
}

void ChainKeeper::AfterPhysicsStep(float dt) {
  tension = 0;
  std::vector<Piece>& pieces = pieces_;
  // Place divides by dt, so a step of zero, negative or NaN length is turned away here. Tension is
  // already cleared and reads 0 in that case.
  if (!CollectPieces(pieces) || !leftAnchor || !rightAnchor || !(dt > 0)) return;
  bool rightHeld = JointOf(rightAnchor) != nullptr;
  size_t first = 0;
  while (first < pieces.size()) {
    // A run grows while the next link still holds to its predecessor. With five links and the
    // third one's joint broken, the runs are links 1 to 2 and 3 to 5.
    size_t last = first;
    while (last + 1 < pieces.size() && Joined(last + 1)) ++last;
    std::vector<Piece>& run = run_;
    std::vector<Vec3>& points = points_;
    std::vector<float>& lengths = lengths_;
    run.assign(pieces.begin() + static_cast<long>(first), pieces.begin() + static_cast<long>(last) + 1);
    points.clear();
    lengths.clear();
    for (size_t i = 0; i < run.size(); ++i) {
      const Transform& t = run[i].body->transform();
      Vec3 centre = t.position(), forward = t.forward();
      Vec3 back = centre - forward * run[i].half, front = centre + forward * run[i].half;
      // Where two links meet, their ends are averaged into one shared point, so a run of n links
      // has n + 1 points.
      if (i == 0) points.push_back(back);
      else points.back() = (points.back() + back) * 0.5f;
      points.push_back(front);
      lengths.push_back(2 * run[i].half);
    }
    bool fixedStart = first == 0 && Joined(0);
    bool fixedEnd = last + 1 == pieces.size() && rightHeld;
    if (fixedStart) points.front() = leftAnchor->transform.position();
    if (fixedEnd) points.back() = rightAnchor->transform.position();
    float pulled = Project(points, lengths, fixedStart, fixedEnd);
    // With a break force of 10000 and a slack of 0.5, a shortfall of 0.1 m gives 2000 N. Only a
    // run held at both ends returns more than 0, so no other run overwrites the value.
    if (pulled > 0 && settings.slack > 0) tension = settings.breakForce * pulled / settings.slack;
    Place(run, points, dt);
    first = last + 1;
  }
  LoadWeakestJoint();
}

// Tension is the same all along; the link the solver already loads most is where it parts.
void ChainKeeper::LoadWeakestJoint() {
  Joint* weakest = nullptr;
  for (const Piece& piece : pieces_) {
    Joint* joint = piece.joint;
    if (!joint) continue;
    // Every holding joint is cleared first, as the most loaded one may differ from last step's.
    joint->addedForce = 0;
    if (!weakest || joint->SolverForce() > weakest->SolverForce()) weakest = joint;
  }
  if (weakest) weakest->addedForce = tension;
}

TR_REGISTER(ChainKeeper, tr::Component) {
  r.Field("tension", &ChainKeeper::tension);
}

}  // namespace tr
