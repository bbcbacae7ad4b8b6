#pragma once
// The in-level camera's framed views: it tweens the camera's local pose
// inside its rig between the start pose (or the race view without the chain)
// and a long view, and owns the rain, snow and dust objects that ride with
// the camera. Whatever moves the rig is not its concern.
#include "platform/core/Component.h"
#include "platform/core/Easing.h"
#include "platform/core/Register.h"

class DravoCameraView : public tr::Component {
  TR_COMPONENT(DravoCameraView)

 public:
  static DravoCameraView* _instance;
  int camIndex = 0;              // position in the view cycle
  tr::Vec3 defaultPosition;      // local, captured before the first frame
  tr::Vec3 defaultRotation;      // local Euler degrees, captured before the first frame
  tr::Object* longViewPos = nullptr;  // marker whose pose defines the long view
  tr::Ease easetypeEffect = tr::Ease::Linear;
  tr::Vec3 withoutChainCamAngle;  // local position of the race view
  tr::Object* rainParticlesObj = nullptr;
  tr::Object* snowParticleObj = nullptr;
  tr::Object* dustParticleObj = nullptr;

  void DefaultCamera();
  void LongViewCamera();
  void CameraChange();
  void DisableAllParticles();
  void EnableParticle_Dust();
  void EnableParticle_Snow();
  void EnableParticle_Rain();

  // The easing as a number, for scene data (an unknown number is refused with a log line).
  int EaseNumber() const { return static_cast<int>(easetypeEffect); }  // its place in tr::Ease
  void SetEaseNumber(int value);

  void Awake() override;
  void Start() override;

 private:
  void TweenTo(tr::Vec3 localPosition, tr::Vec3 localEuler, float seconds);
};
