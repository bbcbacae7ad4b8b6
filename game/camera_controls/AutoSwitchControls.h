#pragma once
// Puts the driving on the on-screen controls as soon as the level's controls
// are created.
#include "platform/core/Component.h"
#include "platform/core/Register.h"

class AutoSwitchControls : public tr::Component {
  TR_COMPONENT(AutoSwitchControls)

 public:
  void Awake() override;
};
