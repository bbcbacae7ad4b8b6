#pragma once
// Pays a watched rewarded video: the level's reward once more when the
// double-coins button asked for the video within its window, else 1000
// coins; a toast says how many. `_instance` is the live handler.
#include "platform/core/Component.h"

class RewardedVideoHandler : public tr::Component {
  TR_COMPONENT(RewardedVideoHandler)

 public:
  static RewardedVideoHandler* _instance;
  static constexpr int kVideoReward = 1000;

  void Video_SuccessEvent();
  // What a success pays now: the level's reward while doubling in a level, else the video reward.
  static int RewardNow();

  void Awake() override;
};
