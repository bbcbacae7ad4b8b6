/*
 * Ties a minimap entry to this object's life; removal may run twice, on disable and on destroy,
 * and the second run finds no entry and changes nothing.
 */
#include "game/camera_controls/MakeMapObject.h"

#include "game/camera_controls/MiniMapController.h"
#include "platform/core/Object.h"
#include "platform/core/Register.h"

void MakeMapObject::Start() {
  if (image) MiniMapController::RegisterMapObject(gameObject(), *image);
}

void MakeMapObject::OnDisable() { MiniMapController::RemoveMapObject(gameObject()); }

void MakeMapObject::OnDestroy() { MiniMapController::RemoveMapObject(gameObject()); }

TR_REGISTER(MakeMapObject, tr::Component) { r.Field("image", &MakeMapObject::image); }
