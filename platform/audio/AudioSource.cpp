/*
 * Connects a scene component to a numbered source on the current audio backend. The first Play
 * opens the source, later plays reuse it, and OnDestroy closes it. Play and Update remember the
 * last volume and pitch sent, so the backend hears about a change only when the clamped values
 * differ.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Audio.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace tr {

TR_REGISTER(AudioSource, Component) {
  r.Field("clip", &AudioSource::clip);
  r.Field("loop", &AudioSource::loop);
  r.Field("volume", &AudioSource::volume);
  r.Field("pitch", &AudioSource::pitch);
  r.Field("playOnAwake", &AudioSource::playOnAwake);
  r.Op("Play", &AudioSource::Play);
  r.Op("Stop", &AudioSource::Stop);
}

float AudioSource::ClampedVolume() const { return Clamp01(volume); }
float AudioSource::ClampedPitch() const { return Clamp(pitch, 0.05f, 4.0f); }

void AudioSource::Play() {
  if (!clip) {
    Log::Warn("audio source on \"" + gameObject().name + "\" has no clip to play");
    return;
  }
  AudioBackend& backend = Audio::Backend();
  if (source_ < 0) source_ = backend.OpenSource();
  // Recorded here so that the next Update does not send the same values again.
  sentVolume_ = ClampedVolume();
  sentPitch_ = ClampedPitch();
  backend.PlaySource(source_, *clip, loop, sentVolume_, sentPitch_);
}

void AudioSource::Stop() {
  if (source_ >= 0) Audio::Backend().StopSource(source_);
}

bool AudioSource::isPlaying() const { return source_ >= 0 && Audio::Backend().SourcePlaying(source_); }

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
  if (!oneShot) return;
  // Clamped again after scaling: volume 0.5 with a scale of 3 gives 1.5, which is sent as 1. No
  // source needs to be open for this.
  Audio::Backend().PlayOneShot(*oneShot, Clamp01(ClampedVolume() * volumeScale));
}

void AudioSource::OnEnable() {
  if (playOnAwake && clip) Play();
}

void AudioSource::Update() {
  if (source_ < 0) return;
  if (ClampedVolume() == sentVolume_ && ClampedPitch() == sentPitch_) return;
  sentVolume_ = ClampedVolume();
  sentPitch_ = ClampedPitch();
  Audio::Backend().SetSourceVolume(source_, sentVolume_, sentPitch_);
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
  if (source_ >= 0) Audio::Backend().CloseSource(source_);
  // Back to the unopened mark, so a later Stop or isPlaying does not touch the closed source.
  source_ = -1;
}

}  // namespace tr
