#pragma once
// The level-fail popup. `isLevelFail` tells the menu a result was shown.
#include "platform/core/Component.h"

class LevelFail : public tr::Component {
  TR_COMPONENT(LevelFail)

 public:
  static LevelFail* _instance;
  static bool isLevelFail;

  void Awake() override;
};
