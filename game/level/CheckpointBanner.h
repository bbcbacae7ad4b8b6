#pragma once
// A short on-screen word that a save point was collected: the sound alone is
// easy to miss at speed, and the player should know a continue now comes back here.
#include "platform/core/Component.h"
#include "platform/core/Register.h"

class CheckpointBanner : public tr::Component {
  TR_COMPONENT(CheckpointBanner)

 public:
  static CheckpointBanner* _instance;
  static constexpr const char* kCaption = "CHECKPOINT";
  static constexpr float kShownSeconds = 1.2f;
  tr::Object* banner = nullptr;  // hidden until a save point is collected

  // Shows the live level's banner for a moment; nothing without one.
  static void Announce();
  void Hide();

  void Awake() override;
  void OnDestroy() override;
};
