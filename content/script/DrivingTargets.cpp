#include "content/script/DrivingTargets.h"

#include <vector>

#include "platform/core/World.h"
#include "platform/vehicle/AIVehicleController.h"
#include "platform/vehicle/VehicleController.h"

namespace tr {

namespace {

constexpr const char* kPlayerTag = "Player";
constexpr const char* kChainWatcher = "ChainLink";
constexpr const char* kChainRootName = "Chain";

Component* FirstRunning(const World& world, const ClassInfo& type) {
  std::vector<Component*> found;
  world.ComponentsOfClass(type, found, false);
  for (Component* c : found) {
    if (c->IsActiveAndEnabled()) return c;
  }
  return nullptr;
}

}  // namespace

VehicleController* ScriptPlayerVehicle(const World& world) {
  std::vector<Object*> tagged;
  world.FindAllWithTag(kPlayerTag, tagged);
  for (Object* object : tagged) {
    auto* car = object->GetComponent<VehicleController>();
    if (car && car->IsActiveAndEnabled()) return car;
  }
  return nullptr;
}

AIVehicleController* ScriptAiDriver(const World& world) {
  return static_cast<AIVehicleController*>(FirstRunning(world, AIVehicleController::StaticClass()));
}

VehicleController* ScriptAiVehicle(const World& world) {
  AIVehicleController* driver = ScriptAiDriver(world);
  return driver ? driver->gameObject().GetComponent<VehicleController>() : nullptr;
}

Object* ScriptChainRoot(const World& world) {
  if (const ClassInfo* watcher = ClassRegistry::Get().Find(kChainWatcher)) {
    if (Component* c = FirstRunning(world, *watcher)) return &c->gameObject();
  }
  return world.Find(kChainRootName);
}

}  // namespace tr
