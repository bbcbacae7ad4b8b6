/*
 * Shows the coin total and switches the master volume between full and silent. CheckSound applies
 * the state held in soundValue to picture, caption and volume, then stores the opposite one for
 * the next call. Awake makes the first of these calls; each showing of the page after that only
 * refreshes the coins and records the page.
 */
#include "game/menus/SettingsDravo.h"

#include "game/menus/MenuSteps.h"
#include "game/menus/PageHandler.h"
#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Register.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

SettingsDravo* SettingsDravo::_instance = nullptr;

// Created with the page's first showing.
void SettingsDravo::Awake() {
  _instance = this;
  CheckSound();
}

void SettingsDravo::OnEnable() {
  UpdateCoinText();
  PageHandler::Record(PageHandler::pageTypeEnum::settings);
}

void SettingsDravo::CheckSound() {
  if (soundValue != 0 && soundValue != 1) {
    tr::Log::Warn("sound switch state " + std::to_string(soundValue) + " is neither 0 nor 1; nothing toggled");
    return;
  }
  bool on = soundValue == 1;
  if (soundBtn) soundBtn->sprite = on ? soundOn : soundOff;
  if (soundCaption) soundCaption->text = on ? kSoundOnCaption : kSoundOffCaption;
  tr::AudioListener::SetVolume(on ? 1.0f : 0.0f);
  // Flipped last, once the state is applied: starting from 1, the volume goes to 1, the caption
  // reads ON, and 0 waits for the next call.
  soundValue = on ? 0 : 1;
}

void SettingsDravo::UpdateCoinText() { MenuSteps::ShowStoredCoins(coinsText); }

TR_REGISTER(SettingsDravo, tr::Component) {
  r.Instance(&SettingsDravo::_instance);
  r.Field("coinsText", &SettingsDravo::coinsText);
  r.Field("soundValue", &SettingsDravo::soundValue);
  r.Field("soundBtn", &SettingsDravo::soundBtn);
  r.Field("soundCaption", &SettingsDravo::soundCaption);
  r.Field("soundOn", &SettingsDravo::soundOn);
  r.Field("soundOff", &SettingsDravo::soundOff);
  r.Op("CheckSound", &SettingsDravo::CheckSound);
  r.Op("UpdateCoinText", &SettingsDravo::UpdateCoinText);
}
