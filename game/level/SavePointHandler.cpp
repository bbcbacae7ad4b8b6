#include "game/level/SavePointHandler.h"

SavePointHandler* SavePointHandler::_instance = nullptr;

void SavePointHandler::Awake() { _instance = this; }

TR_REGISTER(SavePointHandler, tr::Component) {
  r.Instance(&SavePointHandler::_instance);
  r.Field("lastSavePoint", &SavePointHandler::lastSavePoint);
}
