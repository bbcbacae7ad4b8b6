/*
 * A press either plays the pedal's clip at once or, in reverse, schedules PlayReverseSound by
 * name. The release disables the source and cancels that schedule, so both paths end in the same
 * place.
 */
#include "game/camera_controls/ControllsSound.h"

#include "game/level/GameManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace {

bool Reversing(const tr::World& world) {
  return world.Find("GasAccel") && GameManager::_instance && GameManager::_instance->isReverse;
}

}  // namespace

// Enabling a source that plays on enable starts it; any other gets an explicit
// play, so each press sounds exactly once.
void ControllsSound::Sound(bool looping) {
  mySound->loop = looping;
  // Must be worked out before SetEnabled, since afterwards the source no longer shows that it was
  // off.
  bool startsItself = !mySound->enabled() && mySound->playOnAwake && mySound->clip &&
                      mySound->gameObject().activeInHierarchy();
  mySound->SetEnabled(true);
  if (!startsItself) mySound->Play();
}

void ControllsSound::OnPointerDown(const tr::PointerEvent&) {
  if (!mySound) {
    tr::Log::Warn("pedal " + gameObject().name + " has no audio source");
    return;
  }
  // This path returns before myClip is assigned, so the delayed loop uses the clip the source
  // already holds.
  if (Reversing(gameObject().world())) {
    Invoke("PlayReverseSound", kReverseDelay);
    return;
  }
  mySound->clip = myClip;
  Sound(false);
}

void ControllsSound::PlayReverseSound() {
  if (mySound) Sound(true);
}

void ControllsSound::OnPointerUp(const tr::PointerEvent&) {
  if (mySound) mySound->SetEnabled(false);
  // Without this, a press shorter than kReverseDelay would start the loop after the finger has
  // gone.
  CancelInvoke("PlayReverseSound");
}

TR_REGISTER(ControllsSound, tr::Component) {
  r.Field("mySound", &ControllsSound::mySound);
  r.Field("myClip", &ControllsSound::myClip);
  r.Op("PlayReverseSound", &ControllsSound::PlayReverseSound);
}
