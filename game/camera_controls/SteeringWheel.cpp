/*
 * Pointer events turn the wheel by the change in the finger's angle around the centre, and Update
 * winds it back while no finger holds it. Both go through Turn, which limits wheelAngle and
 * rotates the drawn wheel with it, so Steer and the picture agree.
 */
#include "game/camera_controls/SteeringWheel.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

float SteeringWheel::Steer() const {
  // The maxAngle test also keeps the division below from dividing by zero.
  if (!IsActiveAndEnabled() || maxAngle <= 0) return 0;
  return tr::Clamp(wheelAngle / maxAngle, -1, 1);
}

// Degrees counter-clockwise from the right, around the wheel's centre on screen.
float SteeringWheel::PointerAngle(tr::Vec2 screenPoint) const {
  tr::Vec2 screen = tr::EventSystem::current ? tr::EventSystem::current->screenSize : tr::Canvas::kReferenceResolution;
  tr::Vec2 centre = tr::RectTransform::SpaceOf(gameObject(), screen).ScreenRect().center();
  tr::Vec2 d = screenPoint - centre;
  return std::atan2(d.y, d.x) * tr::kRadToDeg;
}

void SteeringWheel::Turn(float angle) {
  // A non-finite angle would spoil every later drag, since each one builds on wheelAngle, so it
  // becomes 0.
  wheelAngle = std::isfinite(angle) ? tr::Clamp(angle, -maxAngle, maxAngle) : 0.0f;
  // Clockwise on screen is a negative turn about the view axis.
  gameObject().transform.SetLocalEulerAngles({0, 0, -wheelAngle});
}

void SteeringWheel::OnPointerDown(const tr::PointerEvent& event) {
  held_ = true;
  // Only notes where the finger landed, so the wheel does not jump to it.
  lastPointerAngle_ = PointerAngle(event.position);
}

void SteeringWheel::OnDrag(const tr::PointerEvent& event) {
  if (!held_) return;
  float now = PointerAngle(event.position);
  // PointerAngle grows counter-clockwise and wheelAngle clockwise, hence the minus: a finger going
  // from 90 to 60 adds 30. DeltaAngle takes the short way over the seam, so 170 to -170 counts as
  // 20 degrees.
  Turn(wheelAngle - tr::DeltaAngle(lastPointerAngle_, now));
  lastPointerAngle_ = now;
}

void SteeringWheel::OnPointerUp(const tr::PointerEvent&) { held_ = false; }

void SteeringWheel::OnDisable() {
  held_ = false;
  Turn(0);
}

void SteeringWheel::Update() {
  if (held_ || wheelAngle == 0) return;
  float step = returnSpeed * tr::Time::deltaTime();
  // Stops at 0 without overshooting: a 0.02 s frame steps 10.8 degrees at the default speed, so an
  // angle of 5 ends at 0.
  Turn(wheelAngle > 0 ? std::max(0.0f, wheelAngle - step) : std::min(0.0f, wheelAngle + step));
}

TR_REGISTER(SteeringWheel, tr::Component) {
  r.Field("maxAngle", &SteeringWheel::maxAngle);
  r.Field("returnSpeed", &SteeringWheel::returnSpeed);
  r.Field("wheelAngle", &SteeringWheel::wheelAngle);
}
