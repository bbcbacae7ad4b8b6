#pragma once
// Driving from the keyboard and game controllers: the input's two axes
// (vertical: throttle up, brake down; horizontal: steer) and the space bar
// for the handbrake, into the player's DriveInput record.
#include "game/camera_controls/PlayerDrive.h"
#include "platform/core/Component.h"
#include "platform/core/Register.h"

class KeyboardDriving : public tr::Component {
  TR_COMPONENT(KeyboardDriving)

 public:
  // What the keys and sticks ask for this frame.
  static tr::DriveInput Read();

  void Update() override;
  void OnDisable() override;

 private:
  DriveInputWriter writer_;
};
