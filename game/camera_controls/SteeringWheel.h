#pragma once
// The on-screen steering wheel: a finger turns it around its centre, up to
// `maxAngle` degrees either way for full lock, and it springs back to the
// centre when let go.
#include "platform/core/Component.h"
#include "platform/core/Register.h"
#include "platform/ui/PointerHandler.h"

class SteeringWheel : public tr::Component, public tr::PointerHandler {
  TR_COMPONENT(SteeringWheel)

 public:
  float maxAngle = 180;        // degrees of wheel turn for full lock
  float returnSpeed = 540;     // degrees per second back to the centre when let go
  float wheelAngle = 0;        // degrees, clockwise on screen positive

  // -1 (full left) .. 1 (full right).
  float Steer() const;
  bool held() const { return held_; }

  void OnPointerDown(const tr::PointerEvent& event) override;
  void OnDrag(const tr::PointerEvent& event) override;
  void OnPointerUp(const tr::PointerEvent& event) override;
  void OnDisable() override;
  void Update() override;

 private:
  float PointerAngle(tr::Vec2 screenPoint) const;
  void Turn(float angle);

  bool held_ = false;
  float lastPointerAngle_ = 0;
};
