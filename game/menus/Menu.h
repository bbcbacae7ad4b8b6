#pragma once
// The main menu. `playWithoutChain` is the mode chosen there, kept for the whole run.
#include "platform/core/Component.h"

class Menu : public tr::Component {
  TR_COMPONENT(Menu)

 public:
  static Menu* _instance;
  static bool playWithoutChain;

  void Awake() override;
};
