// Placeholder courses until the course builder lands: empty level content.
#include "content/level/LevelCourses.h"

#include "platform/core/World.h"

namespace content {

BuiltCourse BuildLevelCourse(tr::World& world, int, tr::Object& levelRoot) {
  BuiltCourse course;
  course.aiSetup = world.CreateObject("AiSetup", &levelRoot);
  course.aiSetup->SetActive(false);
  return course;
}

std::vector<tr::Object*> BuildPlayerVehicles(tr::World& world, tr::Object& parent) {
  std::vector<tr::Object*> holders;
  for (int i = 0; i < 30; ++i) {
    tr::Object* holder = world.CreateObject("PlayerVehicle" + std::to_string(i), &parent);
    tr::Object* body = world.CreateObject("Body", holder);
    body->tag = "Player";
    holder->SetActive(false);
    holders.push_back(holder);
  }
  return holders;
}

std::vector<tr::Object*> BuildAiVehicles(tr::World& world, tr::Object& parent) {
  std::vector<tr::Object*> vehicles;
  for (int i = 0; i < 5; ++i) {
    tr::Object* vehicle = world.CreateObject("AiVehicle" + std::to_string(i), &parent);
    vehicle->SetActive(false);
    vehicles.push_back(vehicle);
  }
  return vehicles;
}

BuiltChain BuildChain(tr::World& world, tr::Object& parent) {
  BuiltChain chain;
  chain.root = world.CreateObject("Chain", &parent);
  chain.left = world.CreateObject("chainJointLeft", &parent);
  chain.right = world.CreateObject("chainJointRight", &parent);
  return chain;
}

}  // namespace content
