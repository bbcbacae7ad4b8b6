/*
 * Builds the game's sounds from short recipes and stores them in the asset library's clips. Each
 * recipe lays tones, notes and noise into a Synth of fixed length and takes the finished samples
 * at a chosen level. SynthesizeGameSounds walks the name list, tries the cache for each name and
 * falls back to SynthesizeSound, which picks the recipe by comparing names. The list and that
 * chain of comparisons therefore have to agree: a listed name without a branch ends up as a clip
 * with no samples.
 */
#include "content/GameSounds.h"

#include <string>

#include "content/DrivingSounds.h"
#include "platform/audio/SoundCache.h"
#include "platform/audio/Synth.h"
#include "platform/core/Asset.h"
#include "platform/core/Log.h"

namespace tr {

namespace {

// Common level for the one-shot effects here. Lighter ones scale it down: Select and DoorOpen take
// 0.64, Click and Pedal 0.56.
constexpr float kEffectPeak = 0.8f;

std::vector<float> Select(int rate) {
  Synth s(0.12f, rate, false);
  // Rises by a fifth, 660 to 990 Hz; the fainter tone below moves in parallel an octave higher.
  s.Tone(0, 0.09f, 660, 990, 0.6f, Wave::Triangle, {0.003f, 0.05f, 0.03f});
  s.Tone(0, 0.09f, 1320, 1980, 0.15f, Wave::Sine, {0.003f, 0.03f, 0.03f});
  return s.Take(kEffectPeak * 0.8f);
}

std::vector<float> Click(int rate) {
  Synth s(0.05f, rate, false);
  s.Noise(0, 0.03f, 0.7f, 0.5f, {0.0005f, 0.006f, 0.01f});
  s.Tone(0, 0.03f, 1900, 1500, 0.5f, Wave::Sine, {0.0005f, 0.008f, 0.01f});
  return s.Take(kEffectPeak * 0.7f);
}

std::vector<float> Fail(int rate) {
  Synth s(1.0f, rate, false);
  const int notes[] = {67, 64, 60};
  for (int i = 0; i < 3; ++i) s.Note(i * 0.16f, 0.18f, notes[i], 0.4f, Wave::Square, {0.005f, 0.2f, 0.04f});
  // Starts at 0.48, where a fourth note would fall after 0, 0.16 and 0.32, and slides down seven
  // semitones. It ends at 0.98, just inside the one second buffer.
  s.Tone(0.48f, 0.5f, MidiToHz(59), MidiToHz(52), 0.45f, Wave::Square, {0.005f, 0.3f, 0.2f});
  return s.Take(kEffectPeak);
}

std::vector<float> SavePoint(int rate) {
  Synth s(0.8f, rate, false);
  const int notes[] = {76, 80, 83, 88};
  for (int i = 0; i < 4; ++i) {
    // Each note starts 0.07 seconds later and is shortened by as much, so all four end together at
    // 0.8, the end of the buffer. The last starts at 0.21 and lasts 0.59.
    s.Note(i * 0.07f, 0.8f - i * 0.07f, notes[i], 0.35f, Wave::Sine, {0.002f, 0.25f, 0.1f});
    s.Note(i * 0.07f, 0.4f, notes[i] + 12, 0.08f, Wave::Sine, {0.002f, 0.1f, 0.1f});
  }
  return s.Take(kEffectPeak);
}

std::vector<float> Complete(int rate) {
  Synth s(1.8f, rate, false);
  const int run[] = {60, 64, 67};
  for (int i = 0; i < 3; ++i) {
    s.Note(i * 0.14f, 0.16f, run[i], 0.35f, Wave::Triangle, {0.004f, 0.3f, 0.03f});
    s.Note(i * 0.14f, 0.16f, run[i] + 12, 0.12f, Wave::Square, {0.004f, 0.1f, 0.03f});
  }
  // The closing chord and the kick land at 0.42, one 0.14 step after the run's last note at 0.28.
  // The chord ends at 1.77, so lengthening it also means lengthening the 1.8 second buffer.
  for (int note : {72, 76, 79, 84}) s.Note(0.42f, 1.35f, note, 0.22f, Wave::Triangle, {0.01f, 0.7f, 0.4f});
  s.Kick(0.42f, 0.5f);
  return s.Take(kEffectPeak);
}

std::vector<float> DoorOpen(int rate) {
  Synth s(0.5f, rate, false);
  s.Noise(0, 0.025f, 0.6f, 0.4f, {0.001f, 0.008f, 0.01f});
  // A hinge creak: a rough, rising buzz.
  s.Tone(0.04f, 0.4f, 170, 300, 0.25f, Wave::Saw, {0.05f, 0, 0.12f});
  // Slightly off the first buzz on purpose: 170 against 173 Hz beats three times a second, rising
  // to six at 300 against 306, which gives the creak its roughness.
  s.Tone(0.04f, 0.4f, 173, 306, 0.2f, Wave::Saw, {0.05f, 0, 0.12f});
  return s.Take(kEffectPeak * 0.8f);
}

std::vector<float> DoorClose(int rate) {
  Synth s(0.4f, rate, false);
  s.Tone(0, 0.25f, 95, 45, 0.9f, Wave::Sine, {0.001f, 0.07f, 0.05f});
  s.Noise(0, 0.12f, 0.6f, 0.15f, {0.001f, 0.03f, 0.03f});
  // A second, brighter tick 0.04 seconds after the thud, like a latch catching.
  s.Noise(0.04f, 0.02f, 0.35f, 0.6f, {0.0005f, 0.005f, 0.01f});
  return s.Take(kEffectPeak);
}

std::vector<float> Pedal(int rate) {
  Synth s(0.22f, rate, false);
  s.Tone(0, 0.18f, 150, 85, 0.6f, Wave::Sine, {0.002f, 0.05f, 0.04f});
  s.Noise(0, 0.06f, 0.3f, 0.25f, {0.001f, 0.015f, 0.02f});
  return s.Take(kEffectPeak * 0.7f);
}

std::vector<float> EngineHum(int rate) {
  // Whole-number frequencies over exactly one second loop without a seam;
  // played pitched with the revs (about 1000 rpm at pitch 1).
  Synth s(1.0f, rate, true);
  // Multiples of 50 Hz, paired by index with the levels below. Both arrays and the loop's count of
  // six must stay the same length. A new frequency must be a whole number to complete its cycles
  // within the second.
  const int harmonics[] = {50, 100, 150, 200, 300, 400};
  const float levels[] = {0.5f, 0.38f, 0.22f, 0.14f, 0.08f, 0.05f};
  for (int i = 0; i < 6; ++i) s.Tone(0, 1.0f, static_cast<float>(harmonics[i]), static_cast<float>(harmonics[i]),
                                     levels[i], i % 2 ? Wave::Saw : Wave::Triangle, {0, 0, 0});
  // Firing pulses: a 25 Hz throb on top, and some intake rasp.
  for (int pulse = 0; pulse < 25; ++pulse) s.Tone(pulse / 25.0f, 0.025f, 75, 75, 0.25f, Wave::Sine, {0.002f, 0.01f, 0.01f});
  s.Noise(0, 1.0f, 0.08f, 0.3f, {0, 0, 0});
  return s.Take(0.5f);
}

}  // namespace

// Built on the first call and kept for the whole run. The views point at string literals, so
// callers may hold on to them.
const std::vector<std::string_view>& GameSoundNames() {
  static const std::vector<std::string_view> names = {"select", "click", "fail", "savepoint", "complete", "door_open",
                                                      "door_close", "music_menu", "music_level", "pedal", "engine",
                                                      "tyres", "wind", "impact", "chain_clank", "chain_snap"};
  return names;
}

std::vector<float> SynthesizeSound(std::string_view soundName, int rate) {
  if (soundName == "select") return Select(rate);
  if (soundName == "click") return Click(rate);
  if (soundName == "fail") return Fail(rate);
  if (soundName == "savepoint") return SavePoint(rate);
  if (soundName == "complete") return Complete(rate);
  if (soundName == "door_open") return DoorOpen(rate);
  if (soundName == "door_close") return DoorClose(rate);
  if (soundName == "music_menu") return MenuMusic(rate);
  if (soundName == "music_level") return LevelMusic(rate);
  if (soundName == "pedal") return Pedal(rate);
  if (soundName == "engine") return EngineHum(rate);
  if (soundName == "tyres") return TyreSqueal(rate);
  if (soundName == "wind") return Wind(rate);
  if (soundName == "impact") return Impact(rate);
  if (soundName == "chain_clank") return ChainClank(rate);
  if (soundName == "chain_snap") return ChainSnap(rate);
  return {};
}

void SynthesizeGameSounds(AssetLibrary& assets, const std::filesystem::path& cacheFolder) {
  constexpr int kRate = 44100;
  int made = 0;
  for (std::string_view soundName : GameSoundNames()) {
    AudioClip* clip = assets.Clip(std::string(soundName));
    clip->sampleRate = kRate;
    // An empty path stands for no caching: it skips both the read and the write below.
    std::filesystem::path file = cacheFolder.empty() ? std::filesystem::path() : cacheFolder / (std::string(soundName) + ".snd");
    // A failed read falls through to synthesis, which replaces the samples, so a missing cache
    // file only costs time. The new samples are then written for the next run.
    if (file.empty() || !ReadCachedSound(file, kRate, clip->samples)) {
      clip->samples = SynthesizeSound(soundName, kRate);
      if (!file.empty()) WriteCachedSound(file, kRate, clip->samples);
      ++made;
    }
    // Derived from the samples in either case, so cached and fresh clips agree: 2205 samples at
    // 44100 Hz last 0.05 seconds.
    clip->lengthSeconds = static_cast<float>(clip->samples.size()) / kRate;
  }
  Log::Debug("synthesised " + std::to_string(made) + " of " + std::to_string(GameSoundNames().size()) + " game sounds");
}

}  // namespace tr
