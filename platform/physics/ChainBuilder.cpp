/*
 * Lays links along computed points between two anchors and joins each one to the body before it,
 * from the left anchor to the right. Build creates the objects, bodies and joints, then hands the
 * links, anchors and settings to a ChainKeeper on the root. Relay reads them back from that
 * keeper, so it works only on a root that Build has filled. Both share the same layout step, which
 * gives a straight line or a flat arc. The lookups by number go through the root's children
 * instead of the keeper.
 */
#include "platform/physics/ChainBuilder.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/ChainKeeper.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Rigidbody.h"

namespace tr {

namespace {

// Half the arc's angle for a chain of length `length` over a gap `gap`: sin(x)/x = gap/length.
float HalfArcAngle(float gap, float length) {
  // sin(x)/x falls steadily from 1 towards 0 as x goes from 0 to pi, so halving the interval
  // closes in on the one answer. A gap of 8 and a length of 10 give a target of 0.8 and an angle
  // of about 1.131.
  float target = gap / length, lo = 1e-4f, hi = std::numbers::pi_v<float> * 0.95f;
  for (int i = 0; i < 60; ++i) {
    float mid = 0.5f * (lo + hi);
    if (std::sin(mid) / mid > target) lo = mid;
    else hi = mid;
  }
  return 0.5f * (lo + hi);
}

// The joint points from the left anchor to the right one.
std::vector<Vec3> LayOut(Vec3 a, Vec3 b, int count, float length) {
  std::vector<Vec3> points;
  Vec3 dir = (b - a).Normalized();
  float gap = Distance(a, b);
  // A chain no longer than the gap is spread evenly over it, so its segments can exceed the
  // spacing: 20 links of 0.4 over a gap of 10 get points 0.5 apart. An arc this near to straight
  // would also need a huge radius.
  if (length <= gap * 1.0001f) {
    for (int k = 0; k <= count; ++k) points.push_back(Lerp(a, b, static_cast<float>(k) / count));
    return points;
  }
  Vec3 side = Cross(Vec3::Up(), dir).Normalized();
  // The cross product vanishes when one anchor is straight above the other, so a fixed sideways
  // direction stands in.
  if (side.SqrLength() == 0) side = Vec3::Right();
  float x = HalfArcAngle(gap, length);
  float radius = length / (2 * x);
  Vec3 centre = (a + b) * 0.5f - side * (radius * std::cos(x));
  for (int k = 0; k <= count; ++k) {
    // Equal steps of angle from -x to x give equal segments. The first point falls on the left
    // anchor and k = count ends the arc on the right.
    float phi = -x + 2 * x * static_cast<float>(k) / count;
    points.push_back(centre + (dir * std::sin(phi) + side * std::cos(phi)) * radius);
  }
  return points;
}

Rigidbody& KinematicBody(Object& anchor) {
  Rigidbody* body = anchor.GetComponent<Rigidbody>();
  if (!body) body = anchor.AddComponent<Rigidbody>();
  body->SetKinematic(true);
  return *body;
}

// The force limit is a parameter because the joint on the right anchor gets another one than the
// links; the remaining limits come from the settings.
Joint& AddJoint(Object& on, Rigidbody& to, Vec3 anchor, const ChainSettings& s, float breakForce) {
  Joint* joint = on.AddComponent<Joint>();
  joint->connectedBody = &to;
  joint->anchor = anchor;
  joint->axis = Vec3::Forward();
  joint->swingLimit = s.swingLimit;
  joint->twistLimit = s.twistLimit;
  joint->breakForce = breakForce;
  joint->breakTorque = s.breakTorque;
  return *joint;
}

}  // namespace

std::vector<Object*> ChainBuilder::Build(World& world, Object& root, Object& leftAnchor, Object& rightAnchor,
                                         const ChainSettings& s) {
  Vec3 a = leftAnchor.transform.position(), b = rightAnchor.transform.position();
  // Written as a negated comparison so that a NaN mass is refused too.
  if (s.linkCount < 1 || Distance(a, b) < 1e-3f || !(s.linkMass > 0)) {
    Log::Error("chain under " + root.name + " refused: it needs at least one link, a positive mass and two apart anchors");
    return {};
  }
  float spacing = s.linkSpacing > 0 ? s.linkSpacing : s.linkSize.z;
  std::vector<Vec3> points = LayOut(a, b, s.linkCount, spacing * s.linkCount);
  Rigidbody* previous = &KinematicBody(leftAnchor);
  KinematicBody(rightAnchor);
  std::vector<Object*> links;
  for (int k = 1; k <= s.linkCount; ++k) {
    Object* link = world.CreateObject("Link" + std::to_string(k), &root);
    link->SetLayer(s.layer);
    Vec3 from = points[k - 1], to = points[k];
    // The link's z axis points to the right anchor, which puts its joint end, towards the left
    // anchor, at negative z.
    link->transform.SetPositionAndRotation((from + to) * 0.5f, Quat::LookRotation(to - from));
    // Rounded links slide over the seams between road triangles instead of catching on them.
    auto* capsule = link->AddComponent<CapsuleCollider>();
    capsule->direction = 2;
    capsule->radius = 0.5f * std::max(s.linkSize.x, s.linkSize.y);
    // The height includes the round caps.
    capsule->height = s.linkSize.z;
    capsule->friction = s.linkFriction;
    auto* body = link->AddComponent<Rigidbody>();
    body->SetMass(s.linkMass);
    // Uses the laid distance and not the spacing, because a straight layout may stretch it.
    // ChainKeeper reads this offset back as half the link's length.
    AddJoint(*link, *previous, {0, 0, -0.5f * Distance(from, to)}, s, s.breakForce);
    previous = body;
    links.push_back(link);
  }
  AddJoint(rightAnchor, *previous, {}, s, FLT_MAX);
  auto* keeper = root.AddComponent<ChainKeeper>();
  keeper->leftAnchor = &leftAnchor;
  keeper->rightAnchor = &rightAnchor;
  keeper->links = links;
  keeper->settings = s;
  return links;
}

bool ChainBuilder::Relay(Object& root) {
  auto* keeper = root.GetComponent<ChainKeeper>();
  if (!keeper || !keeper->leftAnchor || !keeper->rightAnchor || keeper->links.empty()) {
    Log::Warn("chain " + root.name + " has nothing to lay again");
    return false;
  }
  const ChainSettings& s = keeper->settings;
  Vec3 a = keeper->leftAnchor->transform.position(), b = keeper->rightAnchor->transform.position();
  float spacing = s.linkSpacing > 0 ? s.linkSpacing : s.linkSize.z;
  // Counts the links actually held, not the linkCount of the settings.
  int count = static_cast<int>(keeper->links.size());
  std::vector<Vec3> points = LayOut(a, b, count, spacing * count);
  // The anchors jumped with what carries them: a jump, not a motion the joints would feel.
  for (Object* anchor : {keeper->leftAnchor, keeper->rightAnchor}) {
    KinematicBody(*anchor).Teleport(anchor->transform.position(), anchor->transform.rotation());
  }
  Rigidbody* previous = &KinematicBody(*keeper->leftAnchor);
  for (int k = 1; k <= count; ++k) {
    Object& link = *keeper->links[k - 1];
    Vec3 from = points[k - 1], to = points[k];
    auto* body = link.GetComponent<Rigidbody>();
    // Moving the body itself matters for a simulated link; only a link without a body is placed
    // through its transform.
    if (body) body->Teleport((from + to) * 0.5f, Quat::LookRotation(to - from));
    else link.transform.SetPositionAndRotation((from + to) * 0.5f, Quat::LookRotation(to - from));
    Joint* joint = link.GetComponent<Joint>();
    if (!joint || joint->broken() || joint->IsDestroyed()) AddJoint(link, *previous, {0, 0, -0.5f * Distance(from, to)}, s, s.breakForce);
    // A link that has lost its body is passed over, so a new joint on the next one connects to the
    // last body found.
    if (body) previous = body;
  }
  return true;
}

// Relies on the links being the root's first children, in the order they were built; n out of
// range gives null.
Object* ChainBuilder::Link(const Object& root, int n) {
  return n >= 1 && static_cast<size_t>(n) <= root.children().size() ? root.children()[n - 1] : nullptr;
}

Joint* ChainBuilder::LinkJoint(const Object& root, int n) {
  Object* link = Link(root, n);
  Joint* joint = link ? link->GetComponent<Joint>() : nullptr;
  return joint && !joint->broken() ? joint : nullptr;
}

bool ChainBuilder::BreakLink(const Object& root, int n) {
  Joint* joint = LinkJoint(root, n);
  if (!joint) {
    Log::Warn("chain " + root.name + " has no joint on link " + std::to_string(n));
    return false;
  }
  joint->Break();
  return true;
}

}  // namespace tr
