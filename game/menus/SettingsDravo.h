#pragma once
// The menu's settings page: the coin total and the sound switch, which sets
// the master listener volume. The switch is not stored: the first showing in
// each menu visit turns sound on again.
#include "platform/core/Asset.h"
#include "platform/core/Component.h"

namespace tr {
class Image;
class Text;
}  // namespace tr

class SettingsDravo : public tr::Component {
  TR_COMPONENT(SettingsDravo)

 public:
  static SettingsDravo* _instance;
  static constexpr const char* kSoundOnCaption = "SOUND: ON";
  static constexpr const char* kSoundOffCaption = "SOUND: OFF";

  tr::Text* coinsText = nullptr;
  int soundValue = 1;  // what the next toggle applies: 1 switches sound on, 0 off
  tr::Image* soundBtn = nullptr;
  tr::Text* soundCaption = nullptr;  // says ON or OFF: the picture's colour alone is easy to miss
  const tr::Sprite* soundOn = nullptr;
  const tr::Sprite* soundOff = nullptr;

  void CheckSound();
  void UpdateCoinText();

  void Awake() override;
  void OnEnable() override;
};
