#pragma once
// A train that runs at a constant velocity across the course until it has
// touched its stop trigger (tagged "TrainCube") and five more seconds have
// passed; the stop barrier animates at the touch. It never touches the
// player or the outcome: it is a solid body to keep clear of.
#include "platform/core/Component.h"
#include "platform/core/Register.h"
#include "platform/core/Transform.h"

class MoveTrain : public tr::Component {
  TR_COMPONENT(MoveTrain)

 public:
  static MoveTrain* _instance;
  bool moveTrain = true;                  // moves while true
  tr::Vec3 moveUnitsperSeccond;           // velocity, units per second
  tr::Space space = tr::Space::Self;      // frame the velocity is applied in
  tr::Object* trainStoperAnim = nullptr;  // barrier whose animation plays at the stop
  tr::Vec3 trainInitPos;                  // world position before the first frame

  // The delayed halt, five seconds after the stop trigger.
  void StopTrain() { moveTrain = false; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(tr::Collider& other) override;
};

TR_ENUM(tr::Space, {"World", 0}, {"Self", 1})
