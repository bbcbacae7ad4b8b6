#include "game/menus/Store.h"

#include <string>

#include "game/menus/MenuSteps.h"
#include "game/state/GameEnum.h"
#include "platform/core/Reflect.h"
#include "platform/core/Register.h"
#include "platform/engine/Engine.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"

Store* Store::_instance = nullptr;

namespace {

// Only the controller's own class-wide reference counts: a page that has not
// set it yet has no label worth refreshing.
void RefreshLabelOf(std::string_view className) {
  const tr::ClassInfo* type = tr::ClassRegistry::Get().Find(className);
  if (!type || !type->getLive) return;
  tr::Component* live = type->getLive();
  const tr::OpInfo* op = type->FindOp("UpdateCoinText");
  if (!live || live->IsDestroyed() || !op || op->arg != tr::ArgKind::None) return;
  op->invoke(live, tr::Value());
}

}  // namespace

void Store::AddCoins(int coins) {
  // The store's own saturating add: one transaction, never wrapping past the 32-bit range.
  tr::Store().AddInt(GameEnum::totalCoins, coins);
  for (std::string_view owner : kCoinLabelOwners) RefreshLabelOf(owner);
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
