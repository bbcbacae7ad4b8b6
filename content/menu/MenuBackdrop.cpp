/*
 * Builds the moving scene behind the main menu. Two road sections, alike but for their names,
 * stand end to end, and an AI-driven vehicle starts on the first. The `MenuCar` component on the
 * vehicle gets both sections and a spawn point at the far end of each, so that one section can be
 * moved beyond the other as the drive goes on. The camera is a child of the vehicle and needs no
 * code here to follow it.
 */
#include "content/menu/MenuBackdrop.h"

#include <algorithm>
#include <array>
#include <memory>

#include "content/VehicleCatalog.h"
#include "content/menu/MenuSolid.h"
#include "game/menus/MenuCar.h"
#include "game/menus/Upgrade.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshShapes.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/graphics/VehicleVisual.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/AIVehicleController.h"
#include "platform/vehicle/CoursePath.h"
#include "platform/vehicle/VehicleController.h"

namespace content::menu {

namespace {

constexpr float kRoadWidth = 14;
constexpr float kGrassWidth = 160;
constexpr float kCell = 10;             // road collider cells
constexpr float kDriveLength = 200000;  // about three hours at the cruising speed
constexpr float kCruiseKmh = 65;
constexpr tr::Color kRoad{0.20f, 0.21f, 0.23f, 1};
constexpr tr::Color kGrass{0.30f, 0.52f, 0.26f, 1};
constexpr tr::Color kLine{0.92f, 0.92f, 0.86f, 1};
constexpr tr::Vec3 kCameraOffset{-3.2f, 2.1f, -7.5f};  // in the vehicle's space
constexpr tr::Vec3 kCameraAim{-3.6f, 1.4f, 10};

// Scenery of one section, mirrored on both sides of the road: x from the
// centre line, z along the section, and size.
struct Prop {
  float x;
  float z;
  tr::Vec3 size;
  tr::Color color;
};

// Props should end within the section's 240 m, or they reach into the next one: the last, 12 deep
// and centred at 228, ends at 234.
constexpr std::array<Prop, 8> kProps{{
    {14, 20, {3, 9, 3}, {0.18f, 0.40f, 0.20f, 1}},   {22, 55, {10, 18, 10}, {0.62f, 0.58f, 0.52f, 1}},
    {15, 90, {3, 11, 3}, {0.16f, 0.36f, 0.18f, 1}},  {30, 120, {14, 26, 12}, {0.50f, 0.54f, 0.62f, 1}},
    {13, 150, {2, 7, 2}, {0.20f, 0.44f, 0.22f, 1}},  {24, 180, {9, 14, 16}, {0.70f, 0.52f, 0.40f, 1}},
    {16, 205, {3, 10, 3}, {0.17f, 0.38f, 0.19f, 1}}, {34, 228, {12, 32, 12}, {0.44f, 0.47f, 0.55f, 1}},
}};

// The drivable surface of a section, from its local z = 0 to its length.
void AddRoadCollider(tr::Object& section) {
  // 14 / 10 is cut down to 1, and adding 1 gives 2 cells, so 20 m of ground for a 14 m road.
  int across = static_cast<int>(kRoadWidth / kCell) + 1;  // whole cells, wider than the road
  // Gives 24 cells. A section length that is not a multiple of the cell size would leave a gap in
  // the ground before the next section.
  int along = static_cast<int>(kSectionLength / kCell);
  section.AddComponent<tr::MeshCollider>()->SetFlatGrid(across, along, kCell);
}

// A trigger across the road halfway along the section.
void AddSpawnTrigger(tr::World& world, tr::Object& section, const char* name) {
  tr::Object* trigger = world.CreateObject(name, &section);
  trigger->transform.SetLocalPosition({0, 2, kSectionLength * 0.5f});
  auto* box = trigger->AddComponent<tr::BoxCollider>();
  box->size = {kRoadWidth + 4, 4, 2};
  box->SetTrigger(true);
}

tr::Object* BuildSection(tr::World& world, tr::Object& parent, const char* name, float z, const char* trigger) {
  tr::Object* section = world.CreateObject(name, &parent);
  section->transform.SetPosition({0, 0, z});
  float middle = kSectionLength * 0.5f;
  // Grass at -0.02, road at 0 and lines at 0.01 keep the flat layers apart, so they do not flicker
  // through each other.
  Solid(world, *section, "Grass", tr::UnitPlane(), kGrass, {0, -0.02f, middle}, {kGrassWidth, 1, kSectionLength});
  Solid(world, *section, "Road", tr::UnitPlane(), kRoad, {0, 0, middle}, {kRoadWidth, 1, kSectionLength});
  // Dashes are centred at 5, 25 and so on up to 225. The next section's first one falls at 245, so
  // the step of 20 runs on across the joint.
  for (float dash = 5; dash < kSectionLength; dash += 20) {
    Solid(world, *section, "Line", tr::UnitPlane(), kLine, {0, 0.01f, dash}, {0.3f, 1, 8});
  }
  for (const Prop& prop : kProps) {
    for (float side : {-1.0f, 1.0f}) {
      // `prop.x` is the distance to the side facing the road, so half the width is added to get
      // the centre: 14 with a width of 3 gives 15.5, or -15.5 on the left.
      float x = side * (prop.x + prop.size.x * 0.5f);
      Solid(world, *section, "Prop", tr::UnitBox(), prop.color, {x, prop.size.y * 0.5f, prop.z}, prop.size);
    }
  }
  AddRoadCollider(*section);
  AddSpawnTrigger(world, *section, trigger);
  return section;
}

// Where the other section goes next: just past this one's far end.
tr::Object* SpawnPoint(tr::World& world, tr::Object& section, const char* name) {
  // Being a child, the point moves along whenever its section is moved.
  tr::Object* point = world.CreateObject(name, &section);
  point->transform.SetLocalPosition({0, 0, kSectionLength});
  return point;
}

const VehicleEntry& ShownVehicle() {
  // An index outside the catalogue is pulled to the nearest end, so -1 shows the first vehicle.
  int index = std::clamp(Upgrade::carIndex, 0, kVehicleCount - 1);
  return VehicleCatalog()[index];
}

tr::Object* BuildMenuVehicle(tr::World& world, tr::Object& parent) {
  const VehicleEntry& entry = ShownVehicle();
  tr::Object* car = world.CreateObject("MenuVehicle", &parent);
  car->transform.SetPosition({2, 0.8f, 12});
  auto* body = car->AddComponent<tr::BoxCollider>();
  body->size = entry.bodySize;
  // Raised by half its height, so the bottom of the box is at the vehicle's origin.
  body->center = {0, entry.bodySize.y * 0.5f, 0};
  car->AddComponent<tr::Rigidbody>()->SetMass(entry.mass);
  car->AddComponent<tr::VehicleController>()->maxSpeed = entry.topSpeedKmh;
  BuildVehicleModel(*car, VehicleDesignOf(entry));
  auto* driver = car->AddComponent<tr::AIVehicleController>();
  driver->maxSpeed = kCruiseKmh;
  driver->follower().lateralOffset = 2;  // the right-hand lane
  // The path follows the centre line. The lateral offset of 2 matches the x at which the vehicle
  // is placed, so it starts out in its lane.
  driver->SetPath(std::make_shared<const tr::CoursePath>(std::vector<tr::Vec3>{{0, 0, 0}, {0, 0, kDriveLength}}));
  return car;
}

// Rides with the vehicle behind it and to its left, looking down the road past
// it, so the vehicle shows beside the menu's buttons rather than behind them.
void BuildCamera(tr::World& world, tr::Object& vehicle) {
  tr::Object* holder = world.CreateObject("MenuCamera", &vehicle);
  holder->transform.SetLocalPosition(kCameraOffset);
  // The aim is converted to a world position, which needs the vehicle to be in place already. With
  // the vehicle at (2, 0.8, 12) the camera stands at (-1.2, 2.9, 4.5) and looks at (-1.6, 2.2,
  // 22).
  holder->transform.LookAt(vehicle.transform.TransformPoint(kCameraAim));
  // Lies beyond the 480 at which the fog is complete, so the far plane cuts off what the fog has
  // already hidden.
  holder->AddComponent<tr::Camera>()->farClipPlane = 600;
}

void SetTheLook(tr::World& world) {
  tr::RenderSettings::Reset();
  tr::RenderSettings::skybox = &tr::Material::Sky("menu_sky", {0.25f, 0.48f, 0.82f, 1}, {0.78f, 0.86f, 0.95f, 1});
  tr::RenderSettings::fog = true;
  // The same colour as the sky's second one, so the distance blends into it.
  tr::RenderSettings::fogColor = {0.78f, 0.86f, 0.95f, 1};
  tr::RenderSettings::fogMode = tr::FogMode::Linear;
  tr::RenderSettings::fogStartDistance = 150;
  tr::RenderSettings::fogEndDistance = 480;
  tr::Object* sun = world.CreateObject("Sun");
  sun->transform.SetEulerAngles({50, -30, 0});
  sun->AddComponent<tr::Light>();
}

}  // namespace

void BuildMenuBackdrop(tr::World& world) {
  SetTheLook(world);
  tr::Object* drive = world.CreateObject("MenuDrive");
  tr::Object* first = BuildSection(world, *drive, "EnvironmentSet_1", 0, "ThemeTwoSpawner");
  tr::Object* second = BuildSection(world, *drive, "EnvironmentSet_2", kSectionLength, "ThemeOneSpawner");
  tr::Object* vehicle = BuildMenuVehicle(world, *drive);
  auto* leapfrog = vehicle->AddComponent<MenuCar>();
  leapfrog->environmentSet_1 = first;
  leapfrog->environmentSet_2 = second;
  leapfrog->enviTwoSpawnPoint = SpawnPoint(world, *first, "EnviTwoSpawnPoint");
  leapfrog->enviOneSpawnPoint = SpawnPoint(world, *second, "EnviOneSpawnPoint");
  BuildCamera(world, *vehicle);
}

}  // namespace content::menu
