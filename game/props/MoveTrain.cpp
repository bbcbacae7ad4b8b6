/*
 * Moves a train by its velocity each frame while moveTrain holds, and lets a tagged trigger end
 * the run. The touch starts the barrier's animation and schedules StopTrain, which clears the
 * flag.
 */
#include "game/props/MoveTrain.h"

#include "platform/core/Animator.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"

MoveTrain* MoveTrain::_instance = nullptr;

namespace {
constexpr const char* kStopTag = "TrainCube";
// The train keeps its speed during this delay: at 20 units per second it covers another 100 units.
constexpr float kRunOnSeconds = 5;
}  // namespace

// With several trains, the last one to awake is the one _instance points to.
void MoveTrain::Awake() { _instance = this; }

void MoveTrain::Start() { trainInitPos = transform().position(); }

void MoveTrain::Update() {
  if (moveTrain) transform().Translate(moveUnitsperSeccond * tr::Time::deltaTime(), space);
}

void MoveTrain::OnTriggerEnter(tr::Collider& other) {
  if (other.gameObject().tag != kStopTag) return;
  // A missing barrier or animator skips only the animation; the halt is scheduled either way.
  if (trainStoperAnim) {
    if (auto* animation = trainStoperAnim->GetComponent<tr::Animator>()) animation->SetEnabled(true);
  }
  Invoke("StopTrain", kRunOnSeconds);
}

TR_REGISTER(MoveTrain, tr::Component) {
  r.Instance(&MoveTrain::_instance);
  r.Field("moveTrain", &MoveTrain::moveTrain);
  r.Field("moveUnitsperSeccond", &MoveTrain::moveUnitsperSeccond);
  r.Field("space", &MoveTrain::space);
  r.Field("trainStoperAnim", &MoveTrain::trainStoperAnim);
  r.Field("trainInitPos", &MoveTrain::trainInitPos);
  r.Op("StopTrain", &MoveTrain::StopTrain);
}
