/*
 * Turns finger drags into yaw and pitch rates and adds those rates to the pivot's world rotation
 * while they shrink. In Update the level-fail spin comes first, then ReadTouch for the frame's
 * touches, then one more ApplyRates that carries the momentum, and last the easing of the local
 * position. ReadTouch and ApplyRates share xOffset and yOffset: a drag overwrites a rate, and an
 * application decays it and uses it.
 */
#include "game/camera_controls/CameraTouchMovementControl.h"

#include <cmath>

#include "game/camera_controls/TouchRegion.h"
#include "platform/core/Object.h"
#include "platform/core/Register.h"
#include "platform/core/Time.h"
#include "platform/graphics/Camera.h"
#include "platform/input/Input.h"

CameraTouchMovementControl* CameraTouchMovementControl::Instance = nullptr;

namespace {

// Decay counts applications, not seconds, so the glide depends on the frame rate. After 10
// applications about 60% of a yaw rate is left, but only about 35% of a pitch rate.
constexpr float kYawDecay = 0.95f;
constexpr float kPitchDecay = 0.9f;
constexpr float kDeadDrag = 0.01f;  // pixels; a smaller drag leaves the rate alone
constexpr float kSpin = 3;
// Small scenery on these layers is not drawn beyond 50 units.
constexpr int kNearLayers[] = {13, 19, 28};
constexpr float kNearCull = 50;

tr::Vec3 Flat(tr::Vec2 p) { return {p.x, p.y, 0}; }

}  // namespace

void CameraTouchMovementControl::Awake() {
  Instance = this;
  if (tr::Camera* camera = tr::Camera::main()) {
    // Clears the distances of all layers first, so that only those in kNearLayers end up with one.
    camera->layerCullDistances.fill(0);
    for (int layer : kNearLayers) camera->layerCullDistances[static_cast<size_t>(layer)] = kNearCull;
  }
}

void CameraTouchMovementControl::Start() { eulerAngle = transform().eulerAngles(); }

void CameraTouchMovementControl::ApplyRates() {
  xOffset *= kYawDecay;
  yOffset *= kPitchDecay;
  tr::Vec3 now = transform().eulerAngles();  // read back in 0..360
  // The lower limit must not go below 0: a pitch of -5 would be read back as 355 and clamped to
  // the upper limit of 80. With the defaults, a pitch of 12 and a rate of 3 give 9, which is held
  // at 10.
  float pitch = tr::Clamp(now.x - yOffset, yMinLimit, yMaxLimit);
  eulerAngle = {pitch, now.y + xOffset, 0};
  transform().SetEulerAngles(eulerAngle);
}

void CameraTouchMovementControl::ReadTouch(const tr::Touch& touch) {
  TouchRegion* region = TouchRegion::Instance;
  if (touch.phase == tr::TouchPhase::Began) {
    // A touch takes the rotation role only if it begins while the region is pressed and no other
    // finger holds that role.
    if (region && region->ControlsPressed && StoreFingerID) {
      rotationRef = Flat(touch.position);
      rotationFingerId = touch.fingerId;
      StoreFingerID = false;
    } else {
      positionRef = Flat(touch.position);
      positionFingerId = touch.fingerId;
    }
  }
  bool over = touch.phase == tr::TouchPhase::Ended || touch.phase == tr::TouchPhase::Canceled;
  // The region's release flag drops a finger even if its own touch has not ended. Giving up the
  // rotation role sets StoreFingerID again, without which no later touch could turn the camera.
  if (over || (region && region->ControlsReleased)) {
    if (touch.fingerId == positionFingerId) positionFingerId = -1;
    if (touch.fingerId == rotationFingerId) {
      rotationFingerId = -1;
      StoreFingerID = true;
    }
    return;
  }
  if (touch.fingerId != rotationFingerId) return;
  xDiff = touch.position.x - rotationRef.x;
  yDiff = touch.position.y - rotationRef.y;
  // Moving the reference along makes the next difference the drag since this reading, not since
  // the touch began.
  rotationRef = Flat(touch.position);
  // A 20 pixel drag gives a rate of 2; the application below turns the pivot by 1.9 degrees and
  // the one at the end of Update by 1.805.
  if (std::fabs(xDiff) > kDeadDrag) xOffset = xDiff * response;
  if (std::fabs(yDiff) > kDeadDrag) yOffset = yDiff * response;
  ApplyRates();
}

void CameraTouchMovementControl::Update() {
  if (LevelFailRoateCam) {
    xDiff = kSpin;
    yDiff = kSpin;
    // The rate is set anew to 0.3 each frame, so the spin does not die away, while the pitch sinks
    // until it meets yMinLimit.
    xOffset = kSpin * response;
    yOffset = kSpin * response;
    ApplyRates();
  }
  for (const tr::Touch& touch : tr::Input::touches()) ReadTouch(touch);
  ApplyRates();
  tr::Vec3 local = transform().localPosition();
  // Covers a share of the remaining distance: at 0.02 s a frame and speed 2, that is 4%.
  if (local != targetPos)
    transform().SetLocalPosition(tr::Lerp(local, targetPos, tr::Time::deltaTime() * f_PosLerpSpeed));
}

TR_REGISTER(CameraTouchMovementControl, tr::Component) {
  r.Instance(&CameraTouchMovementControl::Instance);
  r.Field("xDiff", &CameraTouchMovementControl::xDiff);
  r.Field("yDiff", &CameraTouchMovementControl::yDiff);
  r.Field("xOffset", &CameraTouchMovementControl::xOffset);
  r.Field("yOffset", &CameraTouchMovementControl::yOffset);
  r.Field("eulerAngle", &CameraTouchMovementControl::eulerAngle);
  r.Field("response", &CameraTouchMovementControl::response);
  r.Field("yMinLimit", &CameraTouchMovementControl::yMinLimit);
  r.Field("yMaxLimit", &CameraTouchMovementControl::yMaxLimit);
  r.Field("positionFingerId", &CameraTouchMovementControl::positionFingerId);
  r.Field("rotationFingerId", &CameraTouchMovementControl::rotationFingerId);
  r.Field("StoreFingerID", &CameraTouchMovementControl::StoreFingerID);
  r.Field("LevelFailRoateCam", &CameraTouchMovementControl::LevelFailRoateCam);
  r.Field("targetPos", &CameraTouchMovementControl::targetPos);
  r.Field("f_PosLerpSpeed", &CameraTouchMovementControl::f_PosLerpSpeed);
}
