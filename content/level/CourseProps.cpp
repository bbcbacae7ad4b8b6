/*
 * Stands the props and hazards of a course along its centre line. BuildCourseProps walks the marks
 * and then the traffic spans; BuildMark gives each mark but a train a holder at its point of the
 * line and hands it to the builder for its kind. The builders place their parts in the holder's
 * own space, x across the road and z along it, so they need not know the course's heading. Blasts,
 * splinters and the effect camera are built in advance, left inactive and handed to the component
 * that refers to them.
 */
#include "content/level/CourseProps.h"

#include <string>

#include "content/level/CourseBlocks.h"
#include "content/level/CourseHazards.h"
#include "content/level/CourseParking.h"
#include "content/level/LampGlow.h"
#include "game/props/AmbulanceLight.h"
#include "game/props/BeamNG.h"
#include "game/props/BlastBarrel.h"
#include "game/props/LoopMoveTween.h"
#include "game/props/MaterialOffset.h"
#include "game/props/ParkingFiller.h"
#include "game/props/Pingpong.h"
#include "game/props/WoodenBox.h"
#include "platform/core/Asset.h"
#include "platform/core/World.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/MeshShapes.h"
#include "platform/physics/Colliders.h"

namespace content {

namespace {

constexpr tr::Color kBarrelRed{0.80f, 0.12f, 0.08f, 1};
constexpr tr::Color kFlame{1.0f, 0.55f, 0.10f, 1};
constexpr tr::Color kWood{0.62f, 0.42f, 0.22f, 1};
constexpr tr::Color kAmbulanceWhite{0.94f, 0.94f, 0.92f, 1};
constexpr tr::Color kBoard{0.98f, 0.80f, 0.10f, 1};
// One colour per bulb; BuildAmbulance reads exactly three.
constexpr tr::Color kLights[] = {{1, 0.1f, 0.1f, 1}, {1, 1, 1, 1}, {0.15f, 0.3f, 1, 1}};
constexpr float kBoxSize = 1.2f;
constexpr float kBoxReach = 2.2f;  // the trigger around the box: it shatters before the car meets it

std::string Numbered(const char* name, int n) { return name + std::to_string(n); }

// The barrel's own mesh is what a blast hides; its collider stays.
void BuildBarrels(tr::World& world, tr::Object& parent, float width) {
  // On the very edges: the rival races 3 m right of the centre line and would otherwise clip one.
  for (float x : {-(width * 0.5f - 0.6f), width * 0.5f - 0.6f}) {
    // On a 10 m road the pair stands at x -4.4 and 4.4.
    tr::Object* barrel = world.CreateObject(x < 0 ? "BarrelLeft" : "BarrelRight", &parent);
    barrel->transform.SetLocalPosition({x, 0.6f, 0});
    // 1.2 high around a centre at 0.6, so the collider's foot is at road level.
    barrel->transform.SetLocalScale({1, 1.2f, 1});
    barrel->AddComponent<tr::BoxCollider>()->size = {1, 1, 1};
    barrel->AddComponent<tr::MeshRenderer>(&tr::UnitCylinder(), &tr::Material::Colored(kBarrelRed));
    auto* blast = barrel->AddComponent<BlastBarrel>();
    blast->explosionEffect = Block(world, *barrel, "Blast", {{0, 0.8f, 0}, {1.8f, 1.8f, 1.8f}, kFlame, false});
    blast->explosionEffect->AddComponent<Pingpong>();
    // Switched off last, once the flame is complete and the barrel already points to it.
    blast->explosionEffect->SetActive(false);
  }
}

// Four boxes in two rows: x is -2.9 and -4.3, leaving 0.2 m between neighbours, and z is 0 and 3.
void BuildBoxes(tr::World& world, tr::Object& parent) {
  int n = 0;
  // Left of the centre line: the chained AI drives on it and the rival 3 m right of it, and neither shatters a box.
  for (float x : {-2.9f, -2.9f - kBoxSize - 0.2f}) {
    for (float z : {0.0f, 3.0f}) {
      tr::Object* box = Block(world, parent, Numbered("WoodenBox", ++n),
                              {{x, kBoxSize * 0.5f, z}, {kBoxSize, kBoxSize, kBoxSize}, kWood});
      // A trigger besides the solid box, reaching (2.2 - 1.2) / 2 = 0.5 m beyond each face.
      auto* reach = box->AddComponent<tr::BoxCollider>();
      reach->size = tr::Vec3{1, 1, 1} * kBoxReach;
      reach->SetTrigger(true);
      auto* wood = box->AddComponent<WoodenBox>();
      // Child 0 is the drawn mesh that Block made; the splinters are added after it.
      wood->woodMesh = {box->Child(0)->GetComponent<tr::MeshRenderer>()};
      wood->blastEffect = world.CreateObject("Splinters", box);
      // The splinters lie at x -0.5, 0 and 0.5, the middle one 0.4 m further on. Heights count
      // from the box's centre, 0.6 m up, so -0.5 puts them 0.1 m above the road.
      for (int i = 0; i < 3; ++i) {
        Block(world, *wood->blastEffect, Numbered("Splinter", i + 1),
              {{0.5f * static_cast<float>(i - 1), 0.1f - kBoxSize * 0.5f, 0.4f * static_cast<float>(i % 2)},
               {0.6f, 0.1f, 0.15f},
               kWood,
               false});
      }
      wood->blastEffect->SetActive(false);
    }
  }
}

// The effect camera stands off the road's right edge, looking back at the gate's stretch.
void BuildSlowMotion(tr::World& world, tr::Object& parent, float width) {
  tr::Object* gate = world.CreateObject("SlowMotionGate", &parent);
  gate->transform.SetLocalPosition({0, 1.5f, 0});
  auto* trigger = gate->AddComponent<tr::BoxCollider>();
  // As wide as the road and 3 m high around a centre at 1.5, so it reaches from the surface up and
  // cannot be passed beside on the road.
  trigger->size = {width, 3, 2};
  trigger->SetTrigger(true);
  auto* slow = gate->AddComponent<BeamNG>();
  // A child of the holder, not of the gate, so its place is given from the mark itself.
  slow->effectCam = world.CreateObject("EffectCamera", &parent);
  slow->effectCam->transform.SetLocalPosition({width * 0.5f + 9, 4, 30});
  // The target is turned into world space first, as the holder may face any way. On a 10 m road
  // the camera stands at x 14, z 30 and looks back to z 18.
  slow->effectCam->transform.LookAt(parent.transform.TransformPoint({0, 1, 18}));
  auto* camera = slow->effectCam->AddComponent<tr::Camera>();
  camera->depth = 5;
  camera->fieldOfView = 50;
  slow->effectCam->SetActive(false);
}

// Parked on the left verge, its middle 4 m from the road's edge, which leaves 2.9 m between the
// edge and its side.
void BuildAmbulance(tr::World& world, tr::Object& parent, float width) {
  tr::Object* van =
      Block(world, parent, "Ambulance", {{-(width * 0.5f + 4), 1.2f, 0}, {2.2f, 2.4f, 5.5f}, kAmbulanceWhite});
  tr::Object* bar = world.CreateObject("LightBar", van);
  // The roof is 1.2 above the van's centre and a bulb is 0.3 high, so 1.35 rests the bulbs on it.
  bar->transform.SetLocalPosition({0, 1.35f, 1.8f});
  auto* flasher = bar->AddComponent<AmbulanceLight>();
  for (int i = 0; i < 3; ++i) {
    tr::Object* bulb = Block(world, *bar, Numbered("Light", i + 1),
                             {{0.6f * static_cast<float>(i - 1), 0, 0}, {0.5f, 0.3f, 0.4f}, kLights[i], false});
    auto* light = bulb->AddComponent<tr::Light>();
    light->type = tr::LightType::Point;
    light->color = kLights[i];
    // Taken from the flasher, which therefore has to exist before the bulbs.
    light->intensity = flasher->intensityOfLights;
    AddLampGlow(world, *bulb, *light, kLights[i]);
    flasher->lights.push_back(light);
  }
}

const tr::Sprite* Stripes() {
  return Pattern("course_chevrons", [](int x, int y) -> std::array<unsigned char, 4> {
    // Folding x at the middle of 16 columns mirrors the slanted stripes into chevrons. In row 0,
    // columns 0 to 3 and 12 to 15 are dark and 4 to 11 light; four rows on it is the reverse.
    unsigned char v = ((x < 8 ? x : 15 - x) + y) % 8 < 4 ? 30 : 255;
    return {v, v, v, 255};
  });
}

// A warning board across the verge, its chevrons running; a bobbing marker above it.
void BuildChevrons(tr::World& world, tr::Object& parent, float width, int n) {
  for (float x : {-(width * 0.5f + 2.5f), width * 0.5f + 2.5f}) {
    tr::Object* board =
        Block(world, parent, x < 0 ? "ChevronsLeft" : "ChevronsRight", {{x, 1.6f, 0}, {0.2f, 1.4f, 4}, kBoard, false});
    // The mark's number and the side make the name unique, so the settings below stay with this
    // board.
    tr::Material& paint = tr::Material::Get("course_chevron_board" + std::to_string(n) + (x < 0 ? "L" : "R"));
    paint.mainTexture = Stripes();
    paint.textureScale = {1, 2};
    paint.unlit = true;
    // Replaces the plain paint on the mesh Block made; the scrolling component goes on that same
    // child, beside its renderer.
    board->Child(0)->GetComponent<tr::MeshRenderer>()->material = &paint;
    board->Child(0)->AddComponent<MaterialOffset>()->scrollSpeed = 0.6f;
    // Its middle is 2.8 m above the road, 0.5 m over the board's top edge.
    tr::Object* marker = Block(world, *board, "Marker", {{0, 1.2f, 0}, {0.5f, 0.5f, 0.5f}, kBoard, false});
    marker->AddComponent<LoopMoveTween>();
  }
}

// What stays the same for all marks of a course.
struct MarkContext {
  float width;
  tr::Object* parkingRing;  // the level screen's, for the lay-bys
};

void BuildMark(tr::World& world, tr::Object& root, const CourseLine& line, const CourseMark& mark,
               const MarkContext& context, int n) {
  float width = context.width;
  // Handled before the holder is made, because the crossing builds its own further along the road.
  if (mark.kind == MarkKind::Train) {
    BuildTrainCrossing(world, root, line.At(mark.distance), width);
    return;
  }
  tr::Object* place = Holder(world, root, Numbered("Props", n), line.At(mark.distance));
  switch (mark.kind) {
    case MarkKind::Barrels:
      BuildBarrels(world, *place, width);
      break;
    case MarkKind::Boxes:
      BuildBoxes(world, *place);
      break;
    case MarkKind::SlowMotion:
      BuildSlowMotion(world, *place, width);
      break;
    case MarkKind::Ambulance:
      BuildAmbulance(world, *place, width);
      break;
    case MarkKind::Chevrons:
      BuildChevrons(world, *place, width, n);
      break;
    case MarkKind::Parking:
      BuildParkingBay(world, *place, width, context.parkingRing);
      break;
    // Already returned above; listed so that the switch names every kind.
    case MarkKind::Train:
      break;
  }
}

}  // namespace

void BuildCourseProps(tr::World& world, tr::Object& levelRoot, const CourseLine& line, float roadWidth) {
  ParkingFiller* filler = world.FindObjectOfType<ParkingFiller>(true);
  // Without a filler in the world the ring is null, which BuildParkingBay accepts.
  MarkContext context{roadWidth, filler ? &filler->gameObject() : nullptr};
  int n = 0;
  for (const CourseMark& mark : line.marks) BuildMark(world, levelRoot, line, mark, context, ++n);
  // Traffic is numbered from 1 again, apart from the marks.
  n = 0;
  for (const Span& span : line.traffic) BuildTraffic(world, levelRoot, line, span, roadWidth, ++n);
}

}  // namespace content
