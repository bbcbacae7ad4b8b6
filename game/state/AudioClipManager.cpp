/*
 * Plays clips from an indexed table through the audio backend and emits a trace event for each one
 * it starts. Callers get the player from Instance(), which searches the current world when nothing
 * is cached. PlayMusic goes through Play, so music has a single starting path.
 */
#include "game/state/AudioClipManager.h"

#include "game/state/SoundSlots.h"
#include "platform/audio/Audio.h"
#include "platform/core/Register.h"
#include "platform/core/Trace.h"
#include "platform/core/World.h"

AudioClipManager* AudioClipManager::_instance = nullptr;

void AudioClipManager::Awake() {
  // The first player to awake stays cached; a later one does not replace it.
  if (!_instance) _instance = this;
}

AudioClipManager* AudioClipManager::Instance() {
  // A destroyed player clears the cached reference, so a stale scene never answers.
  if (!_instance) _instance = tr::CurrentWorld().FindObjectOfType<AudioClipManager>();
  return _instance;
}

void AudioClipManager::Play(int soundIndex) {
  if (soundIndex < 0 || soundIndex >= static_cast<int>(Sounds.size())) return;
  const tr::AudioClip* clip = Sounds[soundIndex];
  if (!clip) return;
  if (soundIndex == SoundSlots::kSoundMusic) {
    tr::Audio::Backend().PlayMusic(*clip, true);
    tr::Trace::Shared().Emit("music", {soundIndex});
  } else {
    tr::Audio::Backend().PlayOneShot(*clip, 1.0f);
    tr::Trace::Shared().Emit("sound", {soundIndex});
  }
}

void AudioClipManager::PlayMusic(const tr::AudioClip* music) {
  // A table too short for the music slot is grown first, and the added entries are null.
  if (Sounds.size() <= SoundSlots::kSoundMusic) Sounds.resize(SoundSlots::kSoundMusic + 1);
  // A null clip empties the slot; Play then returns before it reaches the backend.
  Sounds[SoundSlots::kSoundMusic] = music;
  Play(SoundSlots::kSoundMusic);
}

TR_REGISTER(AudioClipManager, tr::Component) {
  r.Instance(&AudioClipManager::_instance);
  r.Field("Sounds", &AudioClipManager::Sounds);
  r.Op("Play", &AudioClipManager::Play);
}
