/*
 * Start schedules a single CheckMode, so playWithoutChain is read when the delay ends and not at
 * the start of the level.
 */
#include "game/camera_controls/PlayerArrow.h"

#include "game/level/GameManager.h"
#include "platform/core/Object.h"
#include "platform/core/Register.h"

namespace {
constexpr float kCheckSeconds = 3;
}

void PlayerArrow::Start() { Invoke("CheckMode", kCheckSeconds); }

void PlayerArrow::CheckMode() { gameObject().SetActive(!GameManager::playWithoutChain); }

TR_REGISTER(PlayerArrow, tr::Component) { r.Op("CheckMode", &PlayerArrow::CheckMode); }
