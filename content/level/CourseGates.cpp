/*
 * Sets the save points, the finish and the AI's waypoints along the centre line. Save points and
 * finish share a helper that raises the gate's origin kGateHeight above the line and adds a
 * trigger box, so heights below a gate are measured from that raised origin and subtract
 * kGateHeight to get back to the road. The waypoints lie on the line itself, thinned out from its
 * samples, and run on past the finish.
 */
#include "content/level/CourseGates.h"

#include <cmath>
#include <string>

#include "content/level/CourseMarker.h"
#include "game/level/CheckTrigger.h"
#include "game/level/SavePoint.h"
#include "game/level/SavePointHandler.h"
#include "platform/core/World.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/MeshShapes.h"
#include "platform/physics/Colliders.h"

namespace content {

namespace {

constexpr float kGateDepth = 2;
constexpr float kSavePointBoxHeight = 3;
constexpr float kMarkerHeight = 3.2f;
constexpr tr::Vec3 kSignScale{1.4f, 0.12f, 1.4f};
constexpr float kFinishBoxHeight = 4;
constexpr float kPostHeight = 5;
constexpr float kWaypointSpacing = 20;   // on straights
constexpr float kWaypointTurn = 2;       // degrees of heading between waypoints in a bend
constexpr tr::Color kSavePointColour{0.15f, 0.75f, 1.0f, 1};
constexpr tr::Color kFinishColour{0.95f, 0.95f, 0.95f, 1};
constexpr tr::Color kFlagColour{0.10f, 0.85f, 0.30f, 1};

// `boxCentre` is measured from the raised origin. A box 3 high gets 1.5 - 0.8 = 0.7, so it reaches
// from -0.8, the road, up to 2.2.
tr::Object* Gate(tr::World& world, tr::Object& parent, const std::string& name, const LineSample& at, tr::Vec3 box,
                 float boxCentre) {
  tr::Object* gate = world.CreateObject(name, &parent);
  gate->transform.SetPositionAndRotation(at.position + tr::Vec3{0, kGateHeight, 0}, at.Rotation());
  auto* trigger = gate->AddComponent<tr::BoxCollider>();
  trigger->size = box;
  trigger->center = {0, boxCentre, 0};
  // Vehicles have to drive through the gate, so the box must not be solid.
  trigger->SetTrigger(true);
  return gate;
}

tr::Object* Visual(tr::World& world, tr::Object& parent, const std::string& name, tr::Vec3 localPosition,
                   tr::Vec3 scale, const tr::Mesh& mesh, tr::Color colour) {
  tr::Object* part = world.CreateObject(name, &parent);
  part->transform.SetLocalPosition(localPosition);
  part->transform.SetLocalScale(scale);
  part->AddComponent<tr::MeshRenderer>(&mesh, &tr::Material::Colored(colour));
  return part;
}

// The marker's local z points up, so its bob and flight run upwards; its sign faces the road.
tr::Object* Marker(tr::World& world, tr::Object& savePoint) {
  tr::Object* pivot = world.CreateObject("MarkerPivot", &savePoint);
  pivot->transform.SetLocalPosition({0, kMarkerHeight, 0});
  pivot->transform.SetLocalEulerAngles({-90, 0, 0});
  tr::Object* marker = world.CreateObject("SavePointMarker", pivot);
  auto* fade = marker->AddComponent<CourseMarker>();
  fade->sign = Visual(world, *marker, "Sign", {}, kSignScale, tr::UnitCylinder(), kSavePointColour);
  // The same constant the sign is built with, so the two sizes cannot drift apart.
  fade->fullScale = kSignScale;
  return marker;
}

}  // namespace

void BuildSavePoints(tr::World& world, tr::Object& levelRoot, const CourseLine& line, float roadWidth) {
  // Made once per level, even when the line has no save points.
  world.CreateObject("SavePointHandler", &levelRoot)->AddComponent<SavePointHandler>();
  int number = 0;
  for (float distance : line.savePoints) {
    std::string name = "SavePoint" + std::to_string(++number);
    tr::Object* gate = Gate(world, levelRoot, name, line.At(distance), {roadWidth, kSavePointBoxHeight, kGateDepth},
                            kSavePointBoxHeight * 0.5f - kGateHeight);
    gate->AddComponent<SavePoint>()->savepointSprite = Marker(world, *gate);
  }
}

void BuildFinish(tr::World& world, tr::Object& levelRoot, const CourseLine& line, float roadWidth) {
  // Two metres wider than the road on each side: a road of 12 gives a span of 16, with the posts
  // at -8 and 8.
  float span = roadWidth + 4;
  // CourseCheckProbe finds this object by the name "Finish" and measures along its forward
  // direction, so both the name and the rotation matter.
  tr::Object* finish = Gate(world, levelRoot, "Finish", line.At(line.finish), {span, kFinishBoxHeight, kGateDepth},
                            kFinishBoxHeight * 0.5f - kGateHeight);
  finish->tag = "LC";
  // A post's centre is at 2.5 - 0.8 = 1.7 above the origin, which puts its foot at -0.8, on the
  // road.
  float postX = span * 0.5f, postY = kPostHeight * 0.5f - kGateHeight;
  Visual(world, *finish, "PostLeft", {-postX, postY, 0}, {0.4f, kPostHeight, 0.4f}, tr::UnitBox(), kFinishColour);
  Visual(world, *finish, "PostRight", {postX, postY, 0}, {0.4f, kPostHeight, 0.4f}, tr::UnitBox(), kFinishColour);
  Visual(world, *finish, "Banner", {0, kPostHeight - kGateHeight, 0}, {span, 0.8f, 0.2f}, tr::UnitBox(), kFinishColour);
  tr::Object* flags = Visual(world, *finish, "FinishFlags", {0, kPostHeight + 0.8f - kGateHeight, 0},
                             {span * 0.6f, 0.6f, 0.1f}, tr::UnitBox(), kFlagColour);
  finish->AddComponent<CheckTrigger>()->LevelComplete = flags;
}

tr::Object* BuildAiSetup(tr::World& world, tr::Object& levelRoot, const CourseLine& line) {
  tr::Object* setup = world.CreateObject("AiSetup", &levelRoot);
  float end = line.finish + kPathPastFinish;
  // The sample that last became a waypoint. Distance and turn are measured from it and not from
  // the previous sample, so a gentle bend adds up: at half a degree per sample, every fourth one
  // is kept.
  const LineSample* kept = nullptr;
  int number = 0;
  for (const LineSample& sample : line.samples) {
    // Stopping here relies on the samples being sorted by distance.
    if (sample.distance > end) break;
    bool first = !kept;
    bool due = kept && (sample.distance - kept->distance >= kWaypointSpacing ||
                        std::fabs(sample.heading - kept->heading) >= kWaypointTurn);
    if (!first && !due) continue;
    world.CreateObject("Waypoint" + std::to_string(++number), setup)->transform.SetPosition(sample.position);
    kept = &sample;
  }
  tr::Vec3 last = line.At(end).position;
  // The path has to reach its full length, so the end point is added unless the last waypoint
  // already lies within half a metre of it, which would leave two almost on top of each other.
  if (!kept || tr::Distance(kept->position, last) > 0.5f) {
    world.CreateObject("Waypoint" + std::to_string(++number), setup)->transform.SetPosition(last);
  }
  // Switched off once all the waypoints are in place; whoever uses the path gets it inactive.
  setup->SetActive(false);
  return setup;
}

}  // namespace content
