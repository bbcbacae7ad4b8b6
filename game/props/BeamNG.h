#pragma once
// The slow-motion trigger: the player driving in drops the game to 0.3 of
// its speed for one second of game time while the effect camera shows the
// moment, then the main camera and full speed come back.
#include "platform/core/Component.h"

namespace tr {
class Camera;
}

class BeamNG : public tr::Component {
  TR_COMPONENT(BeamNG)

 public:
  tr::Camera* cam = nullptr;        // the main camera, captured before the first frame
  tr::Object* effectCam = nullptr;  // the effect camera's object

  // The delayed end of the slow motion.
  void RestoreView();

  void Start() override;
  void OnTriggerEnter(tr::Collider& other) override;

 private:
  void ShowEffect(bool effect);
};
