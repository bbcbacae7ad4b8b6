/*
 * Each late update moves the rig to the player's body, then picks the view from the touch region's
 * press and the orbit's remaining turn. Show switches the orbit camera and keeps showing_ in step
 * with it, so a held press aligns the heading once and not every frame.
 */
#include "game/camera_controls/OrbitView.h"

#include <cmath>

#include "game/camera_controls/CameraTouchMovementControl.h"
#include "game/camera_controls/TouchRegion.h"
#include "game/level/GameManager.h"
#include "platform/core/Object.h"
#include "platform/core/Register.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"

namespace {
constexpr float kStillRate = 0.02f;  // degrees per frame below which the turn has died away
}

void OrbitView::Show(bool orbitView) {
  showing_ = orbitView;
  if (orbitCamera) orbitCamera->SetActive(orbitView);
  if (!orbitView || !orbit) return;
  // Start from where the chase camera looks, so the view does not jump.
  tr::Camera* chase = tr::Camera::main();
  tr::Vec3 now = orbit->transform().eulerAngles();
  float yaw = chase ? chase->transform().eulerAngles().y : now.y;
  // Pitch stays, yaw comes from the chase camera and roll is dropped: pitch 20 with a chase yaw of
  // 90 gives {20, 90, 0}.
  orbit->transform().SetEulerAngles({now.x, yaw, 0});
}

void OrbitView::LateUpdate() {
  GameManager* level = GameManager::_instance;
  if (tr::Object* body = level ? level->PlayerBody() : nullptr) transform().SetPosition(body->transform.position());
  bool pressed = TouchRegion::Instance && TouchRegion::Instance->ControlsPressed;
  bool turning = orbit && (std::fabs(orbit->xOffset) > kStillRate || std::fabs(orbit->yOffset) > kStillRate);
  if (pressed && !showing_) Show(true);
  // The stillness must be unbroken: a new press after one second of rest starts the count again
  // from 0.
  still_ = pressed || turning ? 0 : still_ + tr::Time::deltaTime();
  if (showing_ && still_ >= settleSeconds) Show(false);
}

TR_REGISTER(OrbitView, tr::Component) {
  r.Field("orbit", &OrbitView::orbit);
  r.Field("orbitCamera", &OrbitView::orbitCamera);
  r.Field("settleSeconds", &OrbitView::settleSeconds);
}
