#pragma once
// Brings in the touch orbit camera while the player turns it: a press on the
// touch region switches from the chase view to the orbit view, starting from
// the chase view's heading; once the finger is up and the turn has died
// away, the chase view comes back. The orbit pivot rides on its own rig that
// follows the player's vehicle, so the chase camera and the orbit never
// move the same object.
#include "platform/core/Component.h"

class CameraTouchMovementControl;

class OrbitView : public tr::Component {
  TR_COMPONENT(OrbitView)

 public:
  CameraTouchMovementControl* orbit = nullptr;  // on the pivot, a child of this rig
  tr::Object* orbitCamera = nullptr;            // the pivot's camera; inactive while the chase view shows
  float settleSeconds = 1.2f;                   // of stillness before the chase view returns

  bool showing() const { return showing_; }

  void LateUpdate() override;

 private:
  void Show(bool orbitView);
  bool showing_ = false;
  float still_ = 0;
};
