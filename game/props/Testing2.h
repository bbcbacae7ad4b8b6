#pragma once
// A body that blows itself away: from 3 s to 5 s after its first frame it
// pushes itself with an explosion force every frame.
#include "platform/core/Component.h"

class Testing2 : public tr::Component {
  TR_COMPONENT(Testing2)

 public:
  bool explodeNow = false;

  void StartBlast() { explodeNow = true; }
  void StopBlast() { explodeNow = false; }

  void Start() override;
  void Update() override;
};
