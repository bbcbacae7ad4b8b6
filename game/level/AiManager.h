#pragma once
// The AI vehicle's own part: the game's tuning, the drive gate that keeps it
// waiting for the player's first throttle in the level scene, its course
// from the level's AI set-up, where the chain fixes onto it, and what its
// arrival at the finish means in each mode.
#include "platform/core/Component.h"
#include "platform/core/Register.h"

namespace tr {
class AIVehicleController;
class VehicleController;
}  // namespace tr

class AiManager : public tr::Component {
  TR_COMPONENT(AiManager)

 public:
  static AiManager* _instance;  // the AI vehicle switched on for this level
  tr::Vec3 chainAttachPos;      // world offset from the right chain anchor to this vehicle when placed
  tr::Object* chainHolder = nullptr;  // where the right anchor is fixed a second after placing
  tr::VehicleController* vehicleController = nullptr;
  float rivalLaneOffset = 3;  // metres right of the centre line it races on without the chain

  // The course of an AI set-up: its children are the waypoints, in order.
  void TakeCourse(const tr::Object& setup);
  // Whether the AI may drive now: always in the menu scene, in the level scene once the player has driven off.
  static bool DriveGateOpen();
  // Any car's first throttle in the level scene starts the AI.
  static void HearThrottle(tr::VehicleController& vehicle);

  void OnEnable() override;
  void Start() override;
  void OnDestroy() override;
  void OnTriggerEnter(tr::Collider& other) override;

 private:
  void ReachFinish();
  tr::AIVehicleController* Driver() const;
};
