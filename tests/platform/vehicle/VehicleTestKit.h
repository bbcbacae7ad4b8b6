#pragma once
// A straight test road of triangle-mesh pieces and cars to drive on it.
#include <string>

#include "platform/vehicle/VehicleController.h"
#include "tests/platform/physics/PhysicsTestKit.h"

namespace physics_test {

class VehicleScene : public Scene {
 public:
  // Pieces of `pieceLength` metres along +z from z = -50, `width` wide, top at
  // y = 0, each a grid of 10 m cells.
  void Road(float length = 2000.0f, float width = 30.0f, float pieceLength = 100.0f) {
    const float cell = 10.0f;
    for (float z = -50.0f; z < length; z += pieceLength) {
      tr::Object* piece = world().CreateObject("Road");
      piece->transform.SetPosition({0, 0, z});
      piece->AddComponent<tr::MeshCollider>()->SetFlatGrid(static_cast<int>(width / cell),
                                                           static_cast<int>(pieceLength / cell), cell);
    }
  }

  tr::VehicleController* Car(const std::string& name, tr::Vec3 position, int layer = 0) {
    tr::Object* car = world().CreateObject(name);
    car->SetLayer(layer);
    car->transform.SetPosition(position);
    car->AddComponent<tr::BoxCollider>()->size = {1.8f, 0.8f, 4.2f};
    car->AddComponent<tr::Rigidbody>()->SetMass(1200);
    return car->AddComponent<tr::VehicleController>();
  }

  // Frames of 0.02 s until `done` or the time runs out; returns whether `done` held.
  template <class Done>
  bool RunUntil(float seconds, Done done) {
    for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
      Steps(1);
      if (done()) return true;
    }
    return false;
  }
};

}  // namespace physics_test
