#include "game/menus/PageHandler.h"

#include "game/state/GameEnum.h"
#include "platform/core/Engine.h"
#include "platform/core/Register.h"
#include "platform/store/KeyValueStore.h"

PageHandler* PageHandler::_instance = nullptr;

void PageHandler::SetStoreDefaults() {
  tr::KeyValueStore& store = tr::Store();
  if (!store.HasKey(GameEnum::totalCoins)) store.SetInt(GameEnum::totalCoins, 0);
  if (!store.HasKey(GameEnum::vehiclePurchased)) store.SetString(GameEnum::vehiclePurchased, GameEnum::defaultOwnership);
  if (!store.HasKey(GameEnum::levelUnlocked)) store.SetInt(GameEnum::levelUnlocked, 1);
  if (!store.HasKey(GameEnum::levelUnlockedWithoutChain)) store.SetInt(GameEnum::levelUnlockedWithoutChain, 1);
  if (!store.HasKey(GameEnum::isShareDone)) store.SetString(GameEnum::isShareDone, "false");
}

void PageHandler::Awake() {
  SetStoreDefaults();
  _instance = this;
}

TR_REGISTER(PageHandler, tr::Component) {
  r.Instance(&PageHandler::_instance);
  r.StaticOp("SetStoreDefaults", &PageHandler::SetStoreDefaults);
}
