/*
 * Finds the vehicles and the chain that scripted driving acts on, by searching the running world.
 * The player's vehicle and the AI driver go through file-level caches, while the AI vehicle is
 * derived from the cached driver on every call and the chain root is searched for afresh. Callers
 * must check for null, since a scene may hold none of them.
 */
#include "content/script/DrivingTargets.h"

#include <vector>

#include "game/level/ChainLink.h"
#include "platform/core/World.h"
#include "platform/script/LookupCache.h"
#include "platform/vehicle/AIVehicleController.h"
#include "platform/vehicle/VehicleController.h"

namespace tr {

namespace {

constexpr const char* kPlayerTag = "Player";
constexpr const char* kChainRootName = "Chain";

Component* FirstRunning(const World& world, const ClassInfo& type) {
  std::vector<Component*> found;
  world.ComponentsOfClass(type, found, false);
  for (Component* c : found) {
    if (c->IsActiveAndEnabled()) return c;
  }
  return nullptr;
}

// A tagged object without a running vehicle controller is passed over, so the tag may sit on other
// objects as well.
VehicleController* FindPlayerVehicle(const World& world) {
  std::vector<Object*> tagged;
  world.FindAllWithTag(kPlayerTag, tagged);
  for (Object* object : tagged) {
    auto* car = object->GetComponent<VehicleController>();
    if (car && car->IsActiveAndEnabled()) return car;
  }
  return nullptr;
}

// The driving lines ask every frame; the answers only change with the scene.
LookupCache<VehicleController*> playerVehicle;
LookupCache<Component*> aiDriver;

}  // namespace

VehicleController* ScriptPlayerVehicle(const World& world) {
  return playerVehicle.Get(world, [&world] { return FindPlayerVehicle(world); });
}

AIVehicleController* ScriptAiDriver(const World& world) {
  Component* driver = aiDriver.Get(world, [&world] { return FirstRunning(world, AIVehicleController::StaticClass()); });
  // The cast holds because the search asked for this class; null stays null.
  return static_cast<AIVehicleController*>(driver);
}

VehicleController* ScriptAiVehicle(const World& world) {
  AIVehicleController* driver = ScriptAiDriver(world);
  return driver ? driver->gameObject().GetComponent<VehicleController>() : nullptr;
}

Object* ScriptChainRoot(const World& world) {
  if (Component* c = FirstRunning(world, ChainLink::StaticClass())) return &c->gameObject();
  return world.Find(kChainRootName);
}

}  // namespace tr
