#pragma once
// Sound output: one looping music source, one-shot clips on a pool of
// sources, looping sources for engines and pedals, and the master listener
// volume. The headless backend is silent; the window backend plays.
#include <cstdint>
#include <memory>

namespace tr {

class AudioClip;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual void PlayMusic(const AudioClip& clip, bool loop) = 0;  // stops what was playing
  virtual void StopMusic() = 0;
  virtual void PlayOneShot(const AudioClip& clip, float volume) = 0;
  // Looping or one-off sources owned by game objects (engine hum, pedal sounds).
  virtual int OpenSource() = 0;
  virtual void PlaySource(int source, const AudioClip& clip, bool loop, float volume, float pitch) = 0;
  virtual void SetSourceVolume(int source, float volume, float pitch) = 0;
  virtual void StopSource(int source) = 0;
  virtual void CloseSource(int source) = 0;
  virtual bool SourcePlaying(int source) const = 0;
  virtual void SetMasterVolume(float volume) = 0;
};

// A backend that plays nothing and keeps track of what it was asked.
std::unique_ptr<AudioBackend> MakeSilentAudio();

class Audio {
 public:
  static AudioBackend& Backend();
  static void SetBackend(AudioBackend* backend);
};

// The master listener volume (0..1). Changes are written to the trace.
class AudioListener {
 public:
  static float volume();
  static void SetVolume(float value);
  static void Reset();  // a new process starts at 1
};

}  // namespace tr
