#include "game/level/LevelFail.h"

#include "platform/core/Register.h"

LevelFail* LevelFail::_instance = nullptr;
bool LevelFail::isLevelFail = false;

void LevelFail::Awake() { _instance = this; }

TR_REGISTER(LevelFail, tr::Component) {
  r.Instance(&LevelFail::_instance);
  r.StaticField("isLevelFail", &LevelFail::isLevelFail);
}
