#include "content/level/CourseParking.h"

#include <string>

#include "content/level/CourseBlocks.h"
#include "content/level/ParkingBay.h"
#include "game/props/CarDoor.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/Colliders.h"

namespace content {

namespace {

constexpr float kVergeGap = 2.6f;    // from the road's edge to a parked car's middle
constexpr float kBayAhead = 28;      // metres from the trigger to the first parked car
constexpr float kCarSpacing = 7;
constexpr tr::Vec3 kCarBody{1.8f, 0.8f, 4.2f};
constexpr tr::Color kBayPaint{0.24f, 0.24f, 0.26f, 1};
constexpr tr::Color kParkedPaint[] = {{0.20f, 0.32f, 0.62f, 1}, {0.58f, 0.58f, 0.60f, 1}, {0.62f, 0.18f, 0.14f, 1}};
constexpr tr::Color kGlass{0.16f, 0.20f, 0.26f, 1};

// A parked car: its body solid, its cabin drawn; returns the body.
tr::Object* ParkedCar(tr::World& world, tr::Object& place, tr::Vec3 at, tr::Color paint, int n) {
  std::string name = "ParkedCar" + std::to_string(n);
  tr::Object* body = Block(world, place, name, {at + tr::Vec3{0, kCarBody.y * 0.5f + 0.15f, 0}, kCarBody, paint});
  Block(world, *body, "Cabin", {{0, 0.65f, -0.2f}, {1.6f, 0.55f, 2.2f}, kGlass, false});
  return body;
}

// The driver's door on the road side, hinged at its front edge: opening to -70
// degrees about the vertical swings its back edge out towards the road, short of it.
CarDoor* DriverDoor(tr::World& world, tr::Object& car, tr::Color paint) {
  tr::Object* hinge = world.CreateObject("DoorHinge", &car);
  hinge->transform.SetLocalPosition({kCarBody.x * 0.5f, 0.1f, 0.75f});
  Block(world, *hinge, "Door", {{0.04f, 0, -0.55f}, {0.08f, 0.7f, 1.1f}, paint, false});
  auto* door = hinge->AddComponent<CarDoor>();
  door->rotatetype = RotateType::Y;
  return door;
}

}  // namespace

void BuildParkingBay(tr::World& world, tr::Object& place, float roadWidth, tr::Object* ring) {
  float x = -(roadWidth * 0.5f + kVergeGap);
  Block(world, place, "LayBy", {{x, 0.03f, kBayAhead + kCarSpacing}, {3.2f, 0.06f, 3 * kCarSpacing + 6}, kBayPaint,
                                false});
  CarDoor* door = nullptr;
  for (int i = 0; i < 3; ++i) {
    tr::Object* car = ParkedCar(world, place, {x, 0, kBayAhead + kCarSpacing * static_cast<float>(i)},
                                kParkedPaint[i], i + 1);
    if (i == 1) door = DriverDoor(world, *car, kParkedPaint[i]);
  }
  tr::Object* gate = world.CreateObject("ParkingTrigger", &place);
  gate->transform.SetLocalPosition({0, 2, 0});
  auto* trigger = gate->AddComponent<tr::BoxCollider>();
  trigger->size = {roadWidth + 4, 4, 4};
  trigger->SetTrigger(true);
  auto* bay = gate->AddComponent<ParkingBay>();
  bay->door = door;
  bay->ring = ring;
}

}  // namespace content
