#pragma once
// The celebration at the finish: its effect objects come on when a vehicle
// reaches the finish and go off again ten seconds later.
#include <vector>

#include "platform/core/Component.h"

class LCEffect : public tr::Component {
  TR_COMPONENT(LCEffect)

 public:
  static LCEffect* _instance;
  std::vector<tr::Object*> levelCompleteEffect;

  void ShowLevelCompleteEffect();
  void HideLevelCompleteEffect();

  void Awake() override;
};
