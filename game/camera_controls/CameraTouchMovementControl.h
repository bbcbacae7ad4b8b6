#pragma once
// The touch orbit camera, on a pivot whose first child carries the camera:
// a finger dragged from the touch region turns the pivot, yaw without limit,
// pitch within 10 to 80 degrees; the turn keeps momentum after the finger
// lifts and dies away frame by frame (yaw x0.95, pitch x0.9). The pivot's
// local position eases toward `targetPos`. One finger turns it at a time;
// other touches are only noted.
#include "platform/core/Component.h"

namespace tr {
struct Touch;
}

class CameraTouchMovementControl : public tr::Component {
  TR_COMPONENT(CameraTouchMovementControl)

 public:
  static CameraTouchMovementControl* Instance;
  float xDiff = 0, yDiff = 0;            // drag of the rotation finger since the last frame, pixels
  float xOffset = 0, yOffset = 0;        // yaw and pitch rates, degrees per application
  tr::Vec3 eulerAngle;                   // the pivot's world Euler angles as last set
  float response = 0.1f;                 // degrees per pixel of drag
  float yMinLimit = 10, yMaxLimit = 80;  // pitch limits, degrees
  tr::Vec3 positionRef;                  // start of the last touch that did not turn the camera
  int positionFingerId = -1;
  tr::Vec3 rotationRef;            // last position of the rotation finger
  int rotationFingerId = -1;       // -1: none
  bool StoreFingerID = true;       // no rotation finger held
  bool LevelFailRoateCam = false;  // the pivot spins on its own
  tr::Vec3 targetPos;              // local position the pivot eases toward
  float f_PosLerpSpeed = 2;        // per second

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ApplyRates();
  void ReadTouch(const tr::Touch& touch);
};
