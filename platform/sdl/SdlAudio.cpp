/*
 * Plays the game's audio through SDL2_mixer, loaded at run time, and falls back to a silent
 * backend when the library or the device fails. Clips are converted to the device format on first
 * use and cached; music and one-shots play the cached chunk directly. A source instead loops a
 * chunk of silence on its own channel, and an effect on the audio thread writes the resampled clip
 * over it, which lets pitch change while it plays. The main thread sets up a voice only while its
 * channel is halted; pitch and the finished flag are atomics because both threads use them
 * meanwhile.
 */
#include "platform/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Log.h"
#include "platform/core/SharedLibrary.h"
#include "platform/sdl/PcmClip.h"

namespace tr {

namespace {

constexpr int kMusicChannel = 0;
constexpr int kSourceChannels = 31;  // channels 1..31 belong to sources
constexpr int kAllChannels = 64;     // the rest are the one-shot pool
constexpr int kRate = 44100;

// SDL2_mixer and the codecs it brings along (a dozen libraries, 2 MB
// resident) are loaded when the game first opens its audio, so headless
// sessions and checks never map them.
#define TR_MIXER_FUNCTIONS(X)                                                                          \
  X(Mix_, OpenAudioDevice) X(Mix_, CloseAudio) X(Mix_, AllocateChannels) X(Mix_, ReserveChannels)       \
  X(Mix_, QuickLoad_RAW) X(Mix_, FreeChunk) X(Mix_, PlayChannel) X(Mix_, HaltChannel) X(Mix_, Volume)  \
  X(Mix_, MasterVolume) X(Mix_, RegisterEffect) X(Mix_, UnregisterAllEffects)

struct Mixer {
  TR_LIBRARY_FUNCTIONS("libSDL2_mixer-2.0.so.0", TR_MIXER_FUNCTIONS)
};

// Loaded once per process; null, with the reason, when it cannot be.
const Mixer* LoadMixer(std::string& error) { return LoadOnce<Mixer>(error); }

int MixerVolume(float volume) { return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)); }

// A source's playback state. The audio thread owns `position` and reads the
// clip while the voice effect is registered; the main thread only touches
// them with the channel halted.
struct Voice {
  int channel = -1;
  const PcmClip* clip = nullptr;
  bool loop = false;
  bool playing = false;
  double position = 0;
  std::atomic<float> pitch{1};
  std::atomic<bool> finished{false};
};

// Writes the voice's clip, resampled at its pitch, over the silence the channel plays.
void VoiceEffect(int /*channel*/, void* stream, int length, void* data) {
  auto* voice = static_cast<Voice*>(data);
  auto* out = static_cast<Sint16*>(stream);
  const int frames = length / static_cast<int>(2 * sizeof(Sint16));
  const size_t count = voice->clip ? voice->clip->FrameCount() : 0;
  const double pitch = voice->pitch.load(std::memory_order_relaxed);
  bool finished = voice->finished.load(std::memory_order_relaxed) || count == 0;
  for (int i = 0; i < frames; ++i) {
    if (finished) {
      out[2 * i] = out[2 * i + 1] = 0;
      continue;
    }
    auto index = static_cast<size_t>(voice->position);
    // At the last frame a looping clip blends into its first frame, and any other holds its last.
    size_t next = index + 1 < count ? index + 1 : (voice->loop ? 0 : index);
    auto frac = static_cast<float>(voice->position - static_cast<double>(index));
    const Sint16* pcm = voice->clip->frames.data();
    for (int side = 0; side < 2; ++side) {
      float a = pcm[index * 2 + side], b = pcm[next * 2 + side];
      out[2 * i + side] = static_cast<Sint16>(a + (b - a) * frac);
    }
    voice->position += pitch;
    if (voice->position < static_cast<double>(count)) continue;
    // The overshoot is kept so that the loop has no jump: with 100 frames and a pitch of 1.5,
    // position 99 moves to 100.5 and wraps to 0.5.
    if (voice->loop) voice->position = std::fmod(voice->position, static_cast<double>(count));
    else finished = true;
  }
  if (finished) voice->finished.store(true, std::memory_order_relaxed);
}

class MixerAudio : public AudioBackend {
 public:
  explicit MixerAudio(const Mixer& mixer) : mix_(mixer) {}
  ~MixerAudio() override {
    // Open undoes its own steps when it fails, so there is nothing to close here.
    if (!open_) return;
    // Halting comes first, since the audio thread reads the chunks and the cached frames until
    // then.
    mix_.HaltChannel(-1);
    for (auto& entry : cache_) mix_.FreeChunk(entry.second.chunk);
    if (silence_) mix_.FreeChunk(silence_);
    mix_.CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error = SDL_GetError();
      return false;
    }
    // No format changes allowed: SDL converts, and the voice effect can rely on 16-bit stereo.
    if (mix_.OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
      error = SDL_GetError();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    mix_.AllocateChannels(kAllChannels);
    // Reserved channels 0 to 31 are passed over when a one-shot asks for any free channel, so it
    // cannot take music's or a source's.
    mix_.ReserveChannels(1 + kSourceChannels);
    // A quarter of a second of stereo: 11025 frames, 22050 samples. QuickLoad_RAW does not copy,
    // so this buffer must stay in place while the chunk exists.
    silenceFrames_.assign(kRate / 4 * 2, 0);
    silence_ = mix_.QuickLoad_RAW(reinterpret_cast<Uint8*>(silenceFrames_.data()),
                                 static_cast<Uint32>(silenceFrames_.size() * sizeof(Sint16)));
    // Pushed in reverse so that the back of the list hands out channel 1 first.
    for (int channel = kSourceChannels; channel >= 1; --channel) freeChannels_.push_back(channel);
    open_ = true;
    return true;
  }

  void PlayMusic(const AudioClip& clip, bool loop) override {
    mix_.HaltChannel(kMusicChannel);
    mix_.PlayChannel(kMusicChannel, Cached(clip).chunk, loop ? -1 : 0);
    mix_.Volume(kMusicChannel, MIX_MAX_VOLUME);
  }

  void StopMusic() override { mix_.HaltChannel(kMusicChannel); }

  void PlayOneShot(const AudioClip& clip, float volume) override {
    int channel = mix_.PlayChannel(-1, Cached(clip).chunk, 0);
    // With all one-shot channels busy PlayChannel returns -1 and the sound is dropped.
    if (channel >= 0) mix_.Volume(channel, MixerVolume(volume));
  }

  // The returned number indexes voices_ and is never reused, since closing empties the slot
  // without erasing it. A source opened with no channel left still gets a number but stays silent
  // for good, even if channels free up later.
  int OpenSource() override {
    auto voice = std::make_unique<Voice>();
    if (!freeChannels_.empty()) {
      voice->channel = freeChannels_.back();
      freeChannels_.pop_back();
    } else if (!warnedFull_) {
      Log::Warn("more than " + std::to_string(kSourceChannels) + " audio sources at once; the extra ones are silent");
      warnedFull_ = true;
    }
    voices_.push_back(std::move(voice));
    return static_cast<int>(voices_.size()) - 1;
  }

  void PlaySource(int source, const AudioClip& clip, bool loop, float volume, float pitch) override {
    Voice* voice = Find(source);
    if (!voice || voice->channel < 0) return;
    // The voice's plain fields are shared with the audio thread, so the old sound has to stop
    // before they change.
    Halt(*voice);
    voice->clip = &Cached(clip).pcm;
    voice->loop = loop;
    voice->position = 0;
    voice->pitch.store(pitch);
    voice->finished.store(false);
    voice->playing = true;
    // Looping forever keeps the channel, and with it the effect, running whatever the clip's
    // length.
    mix_.PlayChannel(voice->channel, silence_, -1);
    mix_.RegisterEffect(voice->channel, &VoiceEffect, nullptr, voice);
    mix_.Volume(voice->channel, MixerVolume(volume));
  }

  void SetSourceVolume(int source, float volume, float pitch) override {
    Voice* voice = Find(source);
    if (!voice || voice->channel < 0) return;
    voice->pitch.store(pitch);
    mix_.Volume(voice->channel, MixerVolume(volume));
  }

  void StopSource(int source) override {
    if (Voice* voice = Find(source)) Halt(*voice);
  }

  void CloseSource(int source) override {
    Voice* voice = Find(source);
    if (!voice) return;
    Halt(*voice);
    if (voice->channel >= 0) freeChannels_.push_back(voice->channel);
    voices_[static_cast<size_t>(source)].reset();
  }

  // `playing` stays true after a clip has run out, because the audio thread only sets `finished`
  // and the channel goes on with silence until Halt.
  bool SourcePlaying(int source) const override {
    const Voice* voice = Find(source);
    return voice && voice->playing && !voice->finished.load();
  }

  void SetMasterVolume(float volume) override { mix_.MasterVolume(MixerVolume(volume)); }

 private:
  struct Entry {
    PcmClip pcm;
    Mix_Chunk* chunk = nullptr;
  };

  Voice* Find(int source) const {
    if (source < 0 || source >= static_cast<int>(voices_.size())) return nullptr;
    return voices_[static_cast<size_t>(source)].get();
  }

  void Halt(Voice& voice) const {
    if (voice.channel < 0 || !voice.playing) return;
    mix_.HaltChannel(voice.channel);  // also drops the voice effect
    mix_.UnregisterAllEffects(voice.channel);
    voice.playing = false;
  }

  Entry& Cached(const AudioClip& clip) {
    auto found = cache_.find(&clip);
    if (found != cache_.end()) return found->second;
    // Map entries keep their address when the map grows, so voices can hold a pointer to pcm; the
    // chunk likewise points into pcm.frames, which must not be resized.
    Entry& entry = cache_[&clip];
    entry.pcm = ConvertClip(clip, kRate);
    entry.chunk = mix_.QuickLoad_RAW(reinterpret_cast<Uint8*>(entry.pcm.frames.data()),
                                    static_cast<Uint32>(entry.pcm.frames.size() * sizeof(Sint16)));
    return entry;
  }

  const Mixer& mix_;
  std::unordered_map<const AudioClip*, Entry> cache_;
  std::vector<std::unique_ptr<Voice>> voices_;
  std::vector<int> freeChannels_;
  std::vector<Sint16> silenceFrames_;
  Mix_Chunk* silence_ = nullptr;
  bool warnedFull_ = false;
  bool open_ = false;
};

}  // namespace

std::unique_ptr<AudioBackend> OpenSdlAudio(std::string* whySilent) {
  std::string error;
  const Mixer* library = LoadMixer(error);
  auto mixer = library ? std::make_unique<MixerAudio>(*library) : nullptr;
  // The error comes from whichever step failed, loading or opening; in both cases the caller still
  // gets a backend.
  if (!mixer || !mixer->Open(error)) {
    Log::Warn("no audio device (" + error + "); the game runs silent");
    if (whySilent) *whySilent = error;
    return MakeSilentAudio();
  }
  mixer->SetMasterVolume(AudioListener::volume());
  return mixer;
}

}  // namespace tr
