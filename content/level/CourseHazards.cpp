#include "content/level/CourseHazards.h"

#include <cmath>
#include <string>

#include "content/level/CourseBlocks.h"
#include "game/props/MoveTrain.h"
#include "game/props/Traffic.h"
#include "platform/core/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Rigidbody.h"

namespace content {

namespace {

// The train comes from the left as the level starts, crosses the road within
// 3.5 to 5.5 s, before any car can be there, brushes its stop 40 m past the
// road and runs on 5 s before it halts.
constexpr float kTrainStart = 110;  // metres left of the road's centre
constexpr float kTrainSpeed = 30;   // m/s
constexpr float kTrainStop = 40;    // metres right of the road: its stop trigger
constexpr tr::Vec3 kCarriage{3.2f, 4, 16};
constexpr int kCarriages = 3;
constexpr float kTrackDistance = 30;  // the track crosses this far past the mark
constexpr tr::Color kTrainPaint{0.70f, 0.12f, 0.10f, 1};
constexpr tr::Color kRail{0.30f, 0.26f, 0.22f, 1};
constexpr tr::Color kBarrierPaint{0.95f, 0.95f, 0.95f, 1};

constexpr float kTrafficSpeed = 14;  // m/s
constexpr float kLaneOffset = 0.3f;  // of the road width, left of the centre
constexpr tr::Color kVanPaint{0.95f, 0.80f, 0.20f, 1};

tr::Object* Trigger(tr::World& world, tr::Object& parent, const std::string& name, tr::Vec3 at, tr::Vec3 size,
                    const char* tag) {
  tr::Object* trigger = world.CreateObject(name, &parent);
  trigger->transform.SetLocalPosition(at);
  trigger->tag = tag;
  auto* box = trigger->AddComponent<tr::BoxCollider>();
  box->size = size;
  box->SetTrigger(true);
  return trigger;
}

// The crossing's barrier arms stand beside the road and swing up once the train is past.
tr::Object* Barrier(tr::World& world, tr::Object& crossing, float roadWidth) {
  tr::Object* arm = Block(world, crossing, "CrossingBarrier",
                          {{-roadWidth * 0.5f - 2, 1.2f, -6}, {0.3f, 0.3f, 5}, kBarrierPaint, false});
  auto* swing = arm->AddComponent<tr::Animator>();
  tr::Vec3 at = arm->transform.localPosition();
  swing->clip.keys = {{0, at, {0, 0, 0}}, {1.5f, at + tr::Vec3{0, 1.5f, 0}, {-60, 0, 0}}};
  swing->SetEnabled(false);
  return arm;
}

}  // namespace

void BuildTrainCrossing(tr::World& world, tr::Object& levelRoot, const LineSample& mark, float roadWidth) {
  LineSample at = mark;
  at.position += mark.Forward() * kTrackDistance;
  tr::Object* crossing = Holder(world, levelRoot, "TrainCrossing", at);
  Block(world, *crossing, "Track", {{0, -0.02f, 0}, {2 * kTrainStart + 200, 0.06f, 3.6f}, kRail, false});
  tr::Object* train = world.CreateObject("Train", crossing);
  train->transform.SetLocalPosition({-kTrainStart, kCarriage.y * 0.5f + 0.1f, 0});
  train->transform.SetLocalEulerAngles({0, 90, 0});  // its own +z runs across the road, left to right
  auto* body = train->AddComponent<tr::Rigidbody>();
  body->SetKinematic(true);
  for (int i = 0; i < kCarriages; ++i) {
    Block(world, *train, "Carriage" + std::to_string(i + 1),
          {{0, 0, -(kCarriage.z + 1) * static_cast<float>(i)}, kCarriage, kTrainPaint});
  }
  auto* move = train->AddComponent<MoveTrain>();
  move->moveUnitsperSeccond = {0, 0, kTrainSpeed};
  move->trainStoperAnim = Barrier(world, *crossing, roadWidth);
  Trigger(world, *crossing, "TrainStop", {kTrainStop, 2, 0}, {1, 4, 4}, "TrainCube");
}

void BuildTraffic(tr::World& world, tr::Object& levelRoot, const CourseLine& line, const Span& span, float roadWidth,
                  int number) {
  LineSample start = line.At(span.start), end = line.At(span.end());
  if (std::fabs(start.heading) > 3 || std::fabs(end.heading) > 3) {
    tr::Log::Warn("traffic " + std::to_string(number) + " stands where the road does not run along +z; left out");
    return;
  }
  float lane = -roadWidth * kLaneOffset;
  tr::Object* stretch = Holder(world, levelRoot, "Traffic" + std::to_string(number), start);
  Trigger(world, *stretch, "TurnBack", {lane, 1, span.length}, {4, 4, 1}, "TrafficTrigger1");
  Trigger(world, *stretch, "TurnAhead", {lane, 1, -4}, {4, 4, 1}, "TrafficTrigger2");
  // Lying on its back: its nose is its local -y.
  tr::Object* van = world.CreateObject("TrafficVan", stretch);
  van->transform.SetLocalPosition({lane, 1.1f, span.length * 0.5f});
  van->transform.SetEulerAngles({-90, 0, 0});
  auto* body = van->AddComponent<tr::Rigidbody>();
  body->SetKinematic(true);
  Block(world, *van, "Body", {{0, 0, 0}, {2.0f, 4.6f, 1.8f}, kVanPaint});  // its length along its own y
  van->AddComponent<Traffic>()->speed = kTrafficSpeed;
}

}  // namespace content
