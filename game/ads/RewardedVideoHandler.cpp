#include "game/ads/RewardedVideoHandler.h"

#include <string>

#include "game/ads/AdScript.h"
#include "game/camera_controls/UIInputHandler.h"
#include "game/level/GameManager.h"
#include "game/menus/LevelSelection.h"
#include "game/menus/Store.h"
#include "platform/core/Register.h"

RewardedVideoHandler* RewardedVideoHandler::_instance = nullptr;

void RewardedVideoHandler::Awake() { _instance = this; }

// Doubling needs a level being played and a reward for it: outside a level,
// or past the end of the reward table, the video pays its own reward.
int RewardedVideoHandler::RewardNow() {
  if (!UIInputHandler::isDoubleCoins) return kVideoReward;
  const GameManager* level = GameManager::_instance;
  int index = LevelSelection::levelNumber - 1;
  if (!level || index < 0 || static_cast<std::size_t>(index) >= level->levelReward.size()) return kVideoReward;
  return level->levelReward[static_cast<std::size_t>(index)];
}

void RewardedVideoHandler::Video_SuccessEvent() {
  int coins = RewardNow();
  Store::AddCoins(coins);
  std::string toast = std::to_string(coins) + " Coins successfully added.";
  if (AdScript::_instance) AdScript::_instance->ShowToast(toast);
}

TR_REGISTER(RewardedVideoHandler, tr::Component) {
  r.Instance(&RewardedVideoHandler::_instance);
  r.Op("Video_SuccessEvent", &RewardedVideoHandler::Video_SuccessEvent);
}
