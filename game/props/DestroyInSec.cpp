/*
 * Schedules its object's removal at Start through a delayed call whose string matches the op name
 * registered below.
 */
#include "game/props/DestroyInSec.h"

#include "platform/core/Register.h"
#include "platform/core/World.h"

void DestroyInSec::Start() { Invoke("DestroyObject", sec); }

void DestroyInSec::DestroyObject() { gameObject().world().Destroy(&gameObject()); }

TR_REGISTER(DestroyInSec, tr::Component) {
  r.Field("sec", &DestroyInSec::sec);
  r.Op("DestroyObject", &DestroyInSec::DestroyObject);
}
