#pragma once
// Keys of the engagement prompts and the advert counters that live in
// memory for one run of the app. Never instantiated.
#include <string>

#include "platform/core/Register.h"

class GameEnumsData {
  TR_HOLDER(GameEnumsData)

 public:
  static inline const std::string isFbLike = "isFbLike";
  static inline const std::string isShare = "isShare";
  static inline const std::string isSubscribe = "isSubscribe";

  // Integer flags behind accessor pairs ("ratedone", "sharedone"); missing reads 0.
  static int isRadeDone();
  static void SetIsRadeDone(int value);
  static int isShareDone();
  static void SetIsShareDone(int value);

  // Advert counters: reset when the process starts, shared by the advert layer.
  static int showAdFromIndex;   // advert opportunities seen, starts at 1
  static int adsOrder;          // position in the interstitial network order
  static int rewardedAdsOrder;  // position in the rewarded-video network order
  static int internalAdsOrder;  // position in the house-advert order
  // Back to the values a fresh process starts with.
  static void ResetCounters();
};
