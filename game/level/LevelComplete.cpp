#include "game/level/LevelComplete.h"

#include "platform/core/Register.h"

LevelComplete* LevelComplete::_instance = nullptr;
bool LevelComplete::isLevelComplete = false;

void LevelComplete::Awake() { _instance = this; }

TR_REGISTER(LevelComplete, tr::Component) {
  r.Instance(&LevelComplete::_instance);
  r.StaticField("isLevelComplete", &LevelComplete::isLevelComplete);
}
