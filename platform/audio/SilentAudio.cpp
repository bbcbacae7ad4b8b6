/*
 * Stands in for real sound output and holds the process-wide choice of backend and the master
 * volume. The silent backend plays nothing but works out from the clock whether a source would
 * still be sounding, so code that waits for a clip to end still moves on. Audio::Backend falls
 * back to it whenever no backend is set.
 */
#include <algorithm>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/core/Asset.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"

namespace tr {

namespace {

class SilentAudio : public AudioBackend {
 public:
  void PlayMusic(const AudioClip&, bool) override {}
  void StopMusic() override {}
  void PlayOneShot(const AudioClip&, float) override {}
  int OpenSource() override {
    sources_.push_back({});
    return static_cast<int>(sources_.size()) - 1;
  }
  void PlaySource(int source, const AudioClip& clip, bool loop, float, float) override {
    if (!Valid(source)) return;
    // Pitch is ignored: a 2-second clip started at 10 s counts as playing until 12 s, whatever its
    // speed.
    sources_[source] = {true, loop, Time::unscaledTime() + clip.lengthSeconds};
  }
  void SetSourceVolume(int, float, float) override {}
  void StopSource(int source) override {
    if (Valid(source)) sources_[source].playing = false;
  }
  // The slot stays in the list, so handles are never reused and the others keep their index.
  void CloseSource(int source) override { StopSource(source); }
  bool SourcePlaying(int source) const override {
    if (!Valid(source) || !sources_[source].playing) return false;
    return sources_[source].loop || Time::unscaledTime() < sources_[source].endsAt;
  }
  void SetMasterVolume(float) override {}

 private:
  struct Source {
    bool playing = false;
    bool loop = false;
    float endsAt = 0;
  };
  bool Valid(int source) const { return source >= 0 && source < static_cast<int>(sources_.size()); }
  std::vector<Source> sources_;
};

AudioBackend* currentBackend = nullptr;
float masterVolume = 1;

}  // namespace

std::unique_ptr<AudioBackend> MakeSilentAudio() { return std::make_unique<SilentAudio>(); }

AudioBackend& Audio::Backend() {
  if (!currentBackend) {
    static SilentAudio fallback;
    return fallback;
  }
  return *currentBackend;
}

// Only the pointer is kept, so the caller must keep the backend alive while it is set. Null
// returns to the silent fallback.
void Audio::SetBackend(AudioBackend* backend) { currentBackend = backend; }

float AudioListener::volume() { return masterVolume; }

void AudioListener::SetVolume(float value) {
  masterVolume = Clamp01(value);
  Audio::Backend().SetMasterVolume(masterVolume);
  Trace::Shared().Emit("volume", {masterVolume});
}

// Unlike SetVolume, this writes nothing to the trace.
void AudioListener::Reset() {
  masterVolume = 1;
  Audio::Backend().SetMasterVolume(1);
}

}  // namespace tr
