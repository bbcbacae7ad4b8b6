#pragma once
// An explosive barrel: a vehicle that hits it is blasted into the air for
// half a second, and for ten seconds after that the player-vehicle watcher
// leaves the ground handling alone so the car can fly free. The barrel's mesh
// goes, its collider stays: hitting the spot again blasts again.
#include "platform/core/Component.h"

class BlastBarrel : public tr::Component {
  TR_COMPONENT(BlastBarrel)

 public:
  tr::Object* explosionEffect = nullptr;  // shown at the blast
  tr::Object* explodeObj = nullptr;       // the vehicle that hit this barrel
  // Class-wide: one barrel's blast sets them for every barrel.
  static bool explodeNow;            // exploded barrels push their vehicle every physics step
  static bool resetGroundCollision;  // the player watcher's ground handling is suspended

  // The timed steps after a blast.
  void StopPush();
  void ReleaseGround();

  void FixedUpdate() override;
  void OnCollisionEnter(const tr::Collision& collision) override;
  void OnDestroy() override;
};
