#pragma once
// Switches on the AI set-up of the level being played: each level has one
// (the waypoints its AI vehicle drives along), all inactive in the scene.
// The live AI vehicle takes its course from the set-up switched on here.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Register.h"

class AIController : public tr::Component {
  TR_COMPONENT(AIController)

 public:
  static AIController* _instance;
  std::vector<tr::Object*> ai;  // index = level number - 1

  // The set-up switched on for this level; null before the first frame or when there is none.
  static tr::Object* ActiveSetup();

  void Awake() override;
  void Start() override;

 private:
  tr::Object* active_ = nullptr;
};
