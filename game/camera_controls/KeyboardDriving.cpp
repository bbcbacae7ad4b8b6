#include "game/camera_controls/KeyboardDriving.h"

#include <algorithm>

#include "platform/input/Input.h"

tr::DriveInput KeyboardDriving::Read() {
  tr::DriveInput in;
  float vertical = tr::Input::GetAxis("Vertical");
  in.throttle = std::max(0.0f, vertical);
  in.brake = std::max(0.0f, -vertical);
  in.steer = tr::Input::GetAxis("Horizontal");
  in.handbrake = tr::Input::GetKey(tr::Key::Space) ? 1.0f : 0.0f;
  return in.Clamped();
}

void KeyboardDriving::Update() { writer_.Write(Read()); }

// Keys held while the controls go away must not leave the car driving.
void KeyboardDriving::OnDisable() { writer_.Write(tr::DriveInput()); }

TR_REGISTER(KeyboardDriving, tr::Component) {}
