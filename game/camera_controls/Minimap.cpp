/*
 * Hands its own transform and the player's to HangOver in each late update, and does nothing
 * without a player.
 */
#include "game/camera_controls/Minimap.h"

#include "game/camera_controls/FollowPlayerCam.h"
#include "platform/core/Object.h"
#include "platform/core/Register.h"

void Minimap::LateUpdate() {
  if (player) HangOver(transform(), player->transform);
}

TR_REGISTER(Minimap, tr::Component) { r.Field("player", &Minimap::player); }
