/*
 * A static call reaches the live banner, shows it and schedules Hide by name.
 */
#include "game/level/CheckpointBanner.h"

#include "game/level/SceneActions.h"

CheckpointBanner* CheckpointBanner::_instance = nullptr;

void CheckpointBanner::Awake() {
  _instance = this;
  SceneActions::SetShown(banner, false);
}

void CheckpointBanner::OnDestroy() {
  // Only the current holder clears the slot; a newer banner keeps its place.
  if (_instance == this) _instance = nullptr;
}

void CheckpointBanner::Announce() {
  if (!_instance || !_instance->banner) return;
  SceneActions::SetShown(_instance->banner, true);
  // Dropping the pending hide gives a second announcement its full 1.2 seconds.
  _instance->CancelInvoke("Hide");
  _instance->Invoke("Hide", kShownSeconds);
}

void CheckpointBanner::Hide() { SceneActions::SetShown(banner, false); }

TR_REGISTER(CheckpointBanner, tr::Component) {
  r.Instance(&CheckpointBanner::_instance);
  r.Field("banner", &CheckpointBanner::banner);
  r.Op("Hide", &CheckpointBanner::Hide);
}
