/*
 * Makes the handler that woke last the one whose save point is written by SavePoint and read
 * through LastSavePoint.
 */
#include "game/level/SavePointHandler.h"

SavePointHandler* SavePointHandler::_instance = nullptr;

void SavePointHandler::Awake() { _instance = this; }

tr::Object* SavePointHandler::LastSavePoint() { return _instance ? _instance->lastSavePoint : nullptr; }

TR_REGISTER(SavePointHandler, tr::Component) {
  r.Instance(&SavePointHandler::_instance);
  r.Field("lastSavePoint", &SavePointHandler::lastSavePoint);
}
