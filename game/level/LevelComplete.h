#pragma once
// The level-complete popup. `isLevelComplete` tells the menu a result was shown.
#include "platform/core/Component.h"

class LevelComplete : public tr::Component {
  TR_COMPONENT(LevelComplete)

 public:
  static LevelComplete* _instance;
  static bool isLevelComplete;

  void Awake() override;
};
