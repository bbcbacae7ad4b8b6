#pragma once
// The level selection page. `levelNumber` is the 1-based level to play,
// kept for the whole run.
#include "platform/core/Component.h"

class LevelSelection : public tr::Component {
  TR_COMPONENT(LevelSelection)

 public:
  static LevelSelection* _instance;
  static int levelNumber;

  void Awake() override;
};
