#pragma once
// A sound playing from an object: engine hums, pedal sounds and other clips
// that belong to something in the scene. It plays on the current audio
// backend; changes to volume or pitch while playing reach it in the next
// frame step. With playOnAwake it starts whenever it is enabled with a clip;
// disabling stops it.
#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/Register.h"

namespace tr {

class AudioSource : public Component {
  TR_COMPONENT(AudioSource)

 public:
  const AudioClip* clip = nullptr;
  bool loop = false;
  float volume = 1;  // 0..1
  float pitch = 1;   // playback speed, 0.05..4
  bool playOnAwake = true;

  void Play();
  void Stop();
  bool isPlaying() const;
  // Plays a clip once on top of whatever this source plays, at volume times volumeScale.
  void PlayOneShot(const AudioClip* oneShot, float volumeScale = 1);

  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  float ClampedVolume() const;
  float ClampedPitch() const;

  int source_ = -1;
  float sentVolume_ = -1;
  float sentPitch_ = -1;
};

}  // namespace tr
