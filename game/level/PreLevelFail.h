#pragma once
// The continue offer after a crash or a time-out with a save point collected:
// tells which of the two happened, and once the free resume has been granted
// offers only its plain continue button.
#include "platform/core/Component.h"

class PreLevelFail : public tr::Component {
  TR_COMPONENT(PreLevelFail)

 public:
  static PreLevelFail* _instance;
  tr::Object* watchVideoBtn = nullptr;
  tr::Object* freeResumeBtn = nullptr;
  tr::Object* continueBtn = nullptr;
  tr::Object* youCrashed = nullptr;
  tr::Object* timeUp = nullptr;

  // With "FREERESUME" stored as "true" only the continue button stays.
  void Continue();

  void Awake() override;
  void OnEnable() override;

 private:
  bool shownBefore_ = false;
};
