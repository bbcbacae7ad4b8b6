#pragma once
// Names of the progress keys in the persistent store, the level count, and
// the accessor pairs for the integer keys. Never instantiated: a namespace of
// constants that scripts can also read.
#include <string>

#include "platform/core/Register.h"

class GameEnum {
  TR_HOLDER(GameEnum)

 public:
  static inline const std::string totalCoins = "totalCoins";
  static inline const std::string vehiclePurchased = "vehiclePurchased";
  static inline const std::string levelUnlocked = "levelUnlocked";
  static inline const std::string levelUnlockedWithoutChain = "levelUnlockedWithoutChain";
  static inline const std::string isShareDone = "isShareDone";
  static constexpr int totalLevels = 35;
  static constexpr int totalVehicles = 30;
  // Only vehicle 0 owned.
  static inline const std::string defaultOwnership = "100000000000000000000000000000";

  // Integer keys behind accessor pairs; a missing key reads 0.
  static int latestVehicleUnlocked();
  static void SetLatestVehicleUnlocked(int value);
  static int redirectDirectToUpgradePage();  // key "rddtup"
  static void SetRedirectDirectToUpgradePage(int value);
  static int controlsTypeEnum();  // key "controlstypeenum"
  static void SetControlsTypeEnum(int value);

  // Whether vehicle `index` is owned according to an ownership string of any
  // length: characters past the end (or a shorter stored string) read as not owned.
  static bool IsVehicleOwned(const std::string& ownership, int index);
  // Whether `level` is playable with the stored counter; a counter past the
  // last level (36 once level 35 is done) makes every level playable.
  static bool IsLevelPlayable(int counter, int level);
};
