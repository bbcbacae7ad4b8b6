#pragma once
// The level scene's controller. Its class-wide values carry the mode and
// the menu hand-off between scenes.
#include "platform/core/Component.h"

class GameManager : public tr::Component {
  TR_COMPONENT(GameManager)

 public:
  static GameManager* _instance;
  static bool playWithoutChain;
  static bool cameFromMenu;

  void Awake() override;
};
