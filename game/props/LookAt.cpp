/*
 * Turns the object towards its target, then moves it above the player's body, in the late update.
 */
#include "game/props/LookAt.h"

#include "game/level/GameManager.h"
#include "platform/core/Object.h"
#include "platform/core/Register.h"

namespace {
constexpr float kHover = 2;
}

void LookAt::LateUpdate() {
  if (target) transform().LookAt(target->transform.position());
  GameManager* level = GameManager::_instance;
  tr::Object* body = level ? level->PlayerBody() : nullptr;  // the body that drives, not its holder
  // Without a level or a player body the marker keeps its place but still turns.
  if (body) transform().SetPosition(body->transform.position() + tr::Vec3{0, kHover, 0});
}

TR_REGISTER(LookAt, tr::Component) { r.Field("target", &LookAt::target); }
