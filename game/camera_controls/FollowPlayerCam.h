#pragma once
// The minimap camera: half a second into the level it takes the player's
// vehicle and from then on hangs over it at its own height, looking straight
// down with the top of the view along the vehicle's heading.
#include "platform/core/Component.h"

class FollowPlayerCam : public tr::Component {
  TR_COMPONENT(FollowPlayerCam)

 public:
  bool followPlayer = false;     // the player is known
  tr::Object* player = nullptr;  // the player vehicle

  void SetPlayer();

  void Awake() override;
  void LateUpdate() override;
};

// Hangs `follower` over `player` at its own height, looking down along the player's heading.
void HangOver(tr::Transform& follower, const tr::Transform& player);
