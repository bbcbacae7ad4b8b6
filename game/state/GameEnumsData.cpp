/*
 * Keeps the advert counters as plain statics and passes the two done flags straight through to the
 * key-value store, with no copy held here. The registration block at the end publishes both kinds
 * by name: the flags through their getter and setter, the counters through pointers to the statics
 * themselves.
 */
#include "game/state/GameEnumsData.h"

#include "platform/engine/Engine.h"
#include "platform/store/KeyValueStore.h"

int GameEnumsData::showAdFromIndex = 1;
int GameEnumsData::adsOrder = 0;
int GameEnumsData::rewardedAdsOrder = 0;
int GameEnumsData::internalAdsOrder = 0;

namespace {
const char* const kRateKey = "ratedone";
const char* const kShareKey = "sharedone";
}  // namespace

int GameEnumsData::isRadeDone() { return tr::Store().GetInt(kRateKey); }
void GameEnumsData::SetIsRadeDone(int value) { tr::Store().SetInt(kRateKey, value); }
int GameEnumsData::isShareDone() { return tr::Store().GetInt(kShareKey); }
void GameEnumsData::SetIsShareDone(int value) { tr::Store().SetInt(kShareKey, value); }

// Repeats the initial values given to the statics above, so the two lists must change together.
// The stored done flags are left as they are.
void GameEnumsData::ResetCounters() {
  showAdFromIndex = 1;
  adsOrder = 0;
  rewardedAdsOrder = 0;
  internalAdsOrder = 0;
}

TR_REGISTER_HOLDER(GameEnumsData) {
  r.Constant("isFbLike", GameEnumsData::isFbLike);
  r.Constant("isShare", GameEnumsData::isShare);
  r.Constant("isSubscribe", GameEnumsData::isSubscribe);
  r.StaticProperty("isRadeDone", &GameEnumsData::isRadeDone, &GameEnumsData::SetIsRadeDone);
  r.StaticProperty("isShareDone", &GameEnumsData::isShareDone, &GameEnumsData::SetIsShareDone);
  r.StaticField("showAdFromIndex", &GameEnumsData::showAdFromIndex);
  r.StaticField("adsOrder", &GameEnumsData::adsOrder);
  r.StaticField("rewardedAdsOrder", &GameEnumsData::rewardedAdsOrder);
  r.StaticField("internalAdsOrder", &GameEnumsData::internalAdsOrder);
}
