#pragma once
// Watches the player's drivable body: gives its vehicle the game's tuning,
// keeps the name label readable, turns the finish trigger and the first
// touch of off-course ground into the level's outcome, and levels the
// vehicle a little while it is in the air.
#include "platform/core/Component.h"
#include "platform/core/Register.h"

namespace tr {
class Rigidbody;
class Text;
class VehicleController;
struct VehicleTuning;
}  // namespace tr

class PlayerManager : public tr::Component {
  TR_COMPONENT(PlayerManager)

 public:
  static PlayerManager* _instance;
  static bool isCollided;  // a crash has been handled in this attempt

  tr::VehicleController* vehicleController = nullptr;
  tr::Rigidbody* rgb = nullptr;
  tr::Text* myName = nullptr;
  float hitDistance = 1;  // length of the downward ground probe

  // The tuning every car of the level scene drives with, the player's and the AI's.
  static void ApplyLevelTuning(tr::VehicleTuning& tuning);

  void StopCar();
  void StartCar();

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnTriggerEnter(tr::Collider& other) override;
  void OnCollisionEnter(const tr::Collision& collision) override;

 private:
  void ReachFinish();
  void Crash();
  bool WheelOnGround() const;
  void AirControl();
};
