/*
 * Reads and writes progress integers in the persistent store and answers ownership and level
 * questions. The accessors cache nothing, so each call goes to the store under its fixed key. The
 * two checks work only on the values passed in, which the caller must have read beforehand.
 */
#include "game/state/GameEnum.h"

#include "platform/engine/Engine.h"
#include "platform/store/KeyValueStore.h"

namespace {
// These strings name saved values: after a rename, progress stored under the old key would read as
// 0.
const char* const kLatestVehicleKey = "latestVehicleUnlocked";
const char* const kRedirectKey = "rddtup";
const char* const kControlsKey = "controlstypeenum";
}  // namespace

int GameEnum::latestVehicleUnlocked() { return tr::Store().GetInt(kLatestVehicleKey); }
void GameEnum::SetLatestVehicleUnlocked(int value) { tr::Store().SetInt(kLatestVehicleKey, value); }
int GameEnum::redirectDirectToUpgradePage() { return tr::Store().GetInt(kRedirectKey); }
void GameEnum::SetRedirectDirectToUpgradePage(int value) { tr::Store().SetInt(kRedirectKey, value); }
int GameEnum::controlsTypeEnum() { return tr::Store().GetInt(kControlsKey); }
void GameEnum::SetControlsTypeEnum(int value) { tr::Store().SetInt(kControlsKey, value); }

bool GameEnum::IsVehicleOwned(const std::string& ownership, int index) {
  // The range is tested before the character is read. With "0100" index 1 is owned, while 0, -1
  // and 4 are not.
  return index >= 0 && index < static_cast<int>(ownership.size()) && ownership[index] == '1';
}

bool GameEnum::IsLevelPlayable(int counter, int level) {
  // With counter 5, levels 1 to 5 are playable and 6 is not. Counter 35 is still compared level by
  // level; 36 opens them all. Level 0 is refused whatever the counter.
  return level >= 1 && (level <= counter || counter > totalLevels);
}

TR_REGISTER_HOLDER(GameEnum) {
  r.Constant("totalCoins", GameEnum::totalCoins);
  r.Constant("vehiclePurchased", GameEnum::vehiclePurchased);
  r.Constant("levelUnlocked", GameEnum::levelUnlocked);
  r.Constant("levelUnlockedWithoutChain", GameEnum::levelUnlockedWithoutChain);
  r.Constant("isShareDone", GameEnum::isShareDone);
  r.Constant("totalLevels", GameEnum::totalLevels);
  r.StaticProperty("latestVehicleUnlocked", &GameEnum::latestVehicleUnlocked,
                   &GameEnum::SetLatestVehicleUnlocked);
  r.StaticProperty("redirectDirectToUpgradePage", &GameEnum::redirectDirectToUpgradePage,
                   &GameEnum::SetRedirectDirectToUpgradePage);
  r.StaticProperty("controlsTypeEnum", &GameEnum::controlsTypeEnum, &GameEnum::SetControlsTypeEnum);
}
