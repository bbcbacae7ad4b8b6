#pragma once
// A goal gate on the course: when the player drives through it (and the
// chain has not broken), it is marked passed and reveals its object.
#include "platform/core/Component.h"
#include "platform/core/Register.h"

class CheckTrigger : public tr::Component {
  TR_COMPONENT(CheckTrigger)

 public:
  static bool isLevelComplete;  // a goal gate has been passed
  tr::Object* LevelComplete = nullptr;  // shown when the player passes; may be empty

  void Start() override;
  void OnTriggerEnter(tr::Collider& other) override;
};
