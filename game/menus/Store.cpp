#include "game/menus/Store.h"

#include <string>

#include "game/level/LevelComplete.h"
#include "game/level/LevelFail.h"
#include "game/menus/LevelSelection.h"
#include "game/menus/Menu.h"
#include "game/menus/MenuSteps.h"
#include "game/menus/SettingsDravo.h"
#include "game/menus/Upgrade.h"
#include "game/state/GameEnum.h"
#include "platform/core/Register.h"
#include "platform/engine/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"

Store* Store::_instance = nullptr;

namespace {

// Only the controller's own class-wide reference counts: a page that has not
// set it yet has no label worth refreshing.
template <class Page>
void RefreshLabelOf() {
  Page* live = Page::_instance;
  if (live && !live->IsDestroyed()) live->UpdateCoinText();
}

}  // namespace

void Store::AddCoins(int coins) {
  // The store's own saturating add: one transaction, never wrapping past the 32-bit range.
  tr::Store().AddInt(GameEnum::totalCoins, coins);
  // The menu, then the result popups, then the store itself.
  RefreshLabelOf<Menu>();
  RefreshLabelOf<LevelSelection>();
  RefreshLabelOf<SettingsDravo>();
  RefreshLabelOf<Upgrade>();
  RefreshLabelOf<LevelComplete>();
  RefreshLabelOf<LevelFail>();
  RefreshLabelOf<Store>();
}

void Store::Awake() { _instance = this; }

void Store::OnEnable() { UpdateCoinText(); }

void Store::UpdateCoinText() { MenuSteps::ShowStoredCoins(coinsText); }

TR_REGISTER(Store, tr::Component) {
  r.Instance(&Store::_instance);
  r.Field("coinsText", &Store::coinsText);
  r.StaticOp("AddCoins", &Store::AddCoins);
  r.Op("UpdateCoinText", &Store::UpdateCoinText);
}
