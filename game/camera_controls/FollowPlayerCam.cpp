/*
 * Awake schedules SetPlayer by name, which stores the driving body, and LateUpdate then passes it
 * to HangOver every frame.
 */
#include "game/camera_controls/FollowPlayerCam.h"

#include "game/level/GameManager.h"
#include "platform/core/Object.h"
#include "platform/core/Register.h"

namespace {
constexpr float kFindPlayerSeconds = 0.5f;
constexpr float kStraightDown = 90;
}  // namespace

void HangOver(tr::Transform& follower, const tr::Transform& player) {
  tr::Vec3 at = player.position();
  follower.SetPosition({at.x, follower.position().y, at.z});
  // Only the vehicle's yaw is copied, so its pitch and roll on slopes do not tilt the map.
  follower.SetEulerAngles({kStraightDown, player.eulerAngles().y, 0});
}

void FollowPlayerCam::Awake() { Invoke("SetPlayer", kFindPlayerSeconds); }

void FollowPlayerCam::SetPlayer() {
  if (GameManager* level = GameManager::_instance)
    player = level->PlayerBody();  // the body that drives, not its holder
  // Set even when no level controller was found, which is why LateUpdate tests player as well.
  followPlayer = true;
}

void FollowPlayerCam::LateUpdate() {
  if (followPlayer && player) HangOver(transform(), player->transform);
}

TR_REGISTER(FollowPlayerCam, tr::Component) {
  r.Field("followPlayer", &FollowPlayerCam::followPlayer);
  r.Field("player", &FollowPlayerCam::player);
  r.Op("SetPlayer", &FollowPlayerCam::SetPlayer);
}
