#pragma once
// The arrow marking the player on the minimap: three seconds into the level
// it stays for a chained level and goes in the race without the chain.
#include "platform/core/Component.h"

class PlayerArrow : public tr::Component {
  TR_COMPONENT(PlayerArrow)

 public:
  void CheckMode();

  void Start() override;
};
