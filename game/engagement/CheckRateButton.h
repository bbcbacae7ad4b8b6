#pragma once
// On a rate button: once the player has rated the game, the button hides
// itself whenever it is shown.
#include "platform/core/Component.h"

class CheckRateButton : public tr::Component {
  TR_COMPONENT(CheckRateButton)

 public:
  void OnEnable() override;
};
