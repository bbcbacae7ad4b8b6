#include "game/menus/LevelSelection.h"

#include "platform/core/Register.h"

LevelSelection* LevelSelection::_instance = nullptr;
int LevelSelection::levelNumber = 1;

void LevelSelection::Awake() { _instance = this; }

TR_REGISTER(LevelSelection, tr::Component) {
  r.Instance(&LevelSelection::_instance);
  r.StaticField("levelNumber", &LevelSelection::levelNumber);
}
