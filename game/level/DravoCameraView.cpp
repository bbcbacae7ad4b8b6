/*
 * Every change of view goes through TweenTo, which moves position and rotation together with the
 * chosen easing. Start captures the camera's local pose, and DefaultCamera later returns to it or
 * goes to the race view, depending on the level's mode. CameraChange steps between the long and
 * default views using camIndex. The particle methods work apart from the views, and each Enable
 * method clears all three objects before showing its own.
 */
#include "game/level/DravoCameraView.h"

#include "game/level/GameManager.h"
#include "game/level/SceneActions.h"
#include "platform/core/EaseSetting.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Tween.h"

DravoCameraView* DravoCameraView::_instance = nullptr;

namespace {

constexpr tr::Vec3 kRaceViewPosition{-2, -1, -6};
constexpr tr::Vec3 kRaceViewEuler{-9, 0, 0};
constexpr float kChainViewSeconds = 1;
constexpr float kRaceViewSeconds = 3;
constexpr float kLongViewSeconds = 0.5f;

}  // namespace

void DravoCameraView::SetEaseNumber(int value) { EaseSetting::FromNumber(easetypeEffect, value, "DravoCameraView"); }

void DravoCameraView::Awake() { _instance = this; }

void DravoCameraView::Start() {
  // Read before a view tween has moved the camera, because DefaultCamera comes back to exactly
  // this pose on the chain.
  defaultPosition = transform().localPosition();
  defaultRotation = transform().localEulerAngles();
  // Replaces any value the field held before, so the race position starts as the constant above.
  withoutChainCamAngle = kRaceViewPosition;
}

void DravoCameraView::TweenTo(tr::Vec3 localPosition, tr::Vec3 localEuler, float seconds) {
  // A new view replaces the one still on its way.
  tr::Object* camera = &gameObject();
  // A view sets both position and rotation, so both kinds must stop; a leftover one would pull
  // against the new tween.
  tr::Tweens::Cancel(camera, tr::TweenKind::MoveLocal);
  tr::Tweens::Cancel(camera, tr::TweenKind::RotateLocal);
  tr::Tweens::MoveLocal(camera, localPosition, seconds).SetEase(easetypeEffect);
  tr::Tweens::RotateLocal(camera, localEuler, seconds).SetEase(easetypeEffect);
}

void DravoCameraView::DefaultCamera() {
  if (GameManager::playWithoutChain) TweenTo(withoutChainCamAngle, kRaceViewEuler, kRaceViewSeconds);
  else TweenTo(defaultPosition, defaultRotation, kChainViewSeconds);
}

void DravoCameraView::LongViewCamera() {
  // CameraChange has already advanced camIndex by now, so without a marker its next call still
  // goes on to the default view.
  if (!longViewPos) {
    tr::Log::Warn("no long-view marker: the camera keeps its view");
    return;
  }
  // The marker's world orientation becomes the camera's local one, as the view was framed that way.
  TweenTo(longViewPos->transform.localPosition(), longViewPos->transform.eulerAngles(), kLongViewSeconds);
}

void DravoCameraView::CameraChange() {
  ++camIndex;
  // From 0 the index runs 1, 2, then 3 wraps to 1: long, default, long. It never returns to 0.
  if (camIndex >= 3) {
    camIndex = 1;
    LongViewCamera();
  } else if (camIndex == 2) {
    DefaultCamera();
  } else if (camIndex == 1) {
    LongViewCamera();
  }
}

void DravoCameraView::DisableAllParticles() {
  SceneActions::SetShown(rainParticlesObj, false);
  SceneActions::SetShown(snowParticleObj, false);
  SceneActions::SetShown(dustParticleObj, false);
}

void DravoCameraView::EnableParticle_Dust() {
  DisableAllParticles();
  SceneActions::SetShown(dustParticleObj, true);
}

void DravoCameraView::EnableParticle_Snow() {
  DisableAllParticles();
  SceneActions::SetShown(snowParticleObj, true);
}

void DravoCameraView::EnableParticle_Rain() {
  DisableAllParticles();
  SceneActions::SetShown(rainParticlesObj, true);
}

TR_REGISTER(DravoCameraView, tr::Component) {
  r.Instance(&DravoCameraView::_instance);
  r.Field("camIndex", &DravoCameraView::camIndex);
  r.Field("defaultPosition", &DravoCameraView::defaultPosition);
  r.Field("defaultRotation", &DravoCameraView::defaultRotation);
  r.Field("longViewPos", &DravoCameraView::longViewPos);
  // Goes through the setter so that a number from scene data is checked before it becomes an
  // easing.
  r.Property("easetypeEffect", &DravoCameraView::EaseNumber, &DravoCameraView::SetEaseNumber);
  r.Field("withoutChainCamAngle", &DravoCameraView::withoutChainCamAngle);
  r.Field("rainParticlesObj", &DravoCameraView::rainParticlesObj);
  r.Field("snowParticleObj", &DravoCameraView::snowParticleObj);
  r.Field("dustParticleObj", &DravoCameraView::dustParticleObj);
  r.Op("DefaultCamera", &DravoCameraView::DefaultCamera);
  r.Op("LongViewCamera", &DravoCameraView::LongViewCamera);
  r.Op("CameraChange", &DravoCameraView::CameraChange);
  r.Op("DisableAllParticles", &DravoCameraView::DisableAllParticles);
  r.Op("EnableParticle_Dust", &DravoCameraView::EnableParticle_Dust);
  r.Op("EnableParticle_Snow", &DravoCameraView::EnableParticle_Snow);
  r.Op("EnableParticle_Rain", &DravoCameraView::EnableParticle_Rain);
}
