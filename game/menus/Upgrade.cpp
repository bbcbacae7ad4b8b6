#include "game/menus/Upgrade.h"

#include "platform/core/Register.h"

Upgrade* Upgrade::_instance = nullptr;
int Upgrade::carIndex = 0;

void Upgrade::Awake() { _instance = this; }

TR_REGISTER(Upgrade, tr::Component) {
  r.Instance(&Upgrade::_instance);
  r.StaticField("carIndex", &Upgrade::carIndex);
}
