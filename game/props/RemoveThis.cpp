/*
 * Splits hiding into a request and a delayed call; the object is deactivated, not destroyed, so it
 * can be shown again.
 */
#include "game/props/RemoveThis.h"

#include "platform/core/Object.h"
#include "platform/core/Register.h"

void RemoveThis::RemoveObject() { Invoke("HideObject", removeTime); }

void RemoveThis::HideObject() { gameObject().SetActive(false); }

TR_REGISTER(RemoveThis, tr::Component) {
  r.Field("removeTime", &RemoveThis::removeTime);
  r.Op("RemoveObject", &RemoveThis::RemoveObject);
  r.Op("HideObject", &RemoveThis::HideObject);
}
