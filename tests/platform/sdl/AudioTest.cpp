// The mixer backend on SDL's dummy device, the silent fallback without a
// device, and the game's synthesised sounds.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "content/GameSounds.h"
#include "platform/core/Asset.h"
#include "platform/sdl/PcmClip.h"
#include "platform/sdl/SdlAudio.h"
#include "tests/platform/window/WindowTestKit.h"

namespace tr::testing {
namespace {

// Clips made in memory or by the synthesiser are put through the audio backend, the conversion to
// device frames and the shared asset library. ToneClip gives the backend and conversion tests a
// mono sine at half amplitude whose stated length matches its samples. The backend tests settle
// the SDL driver before they call OpenSdlAudio, which reports through whySilent when it had to
// fall back. The synthesiser tests work on plain sample vectors and need no device.
AudioClip ToneClip(float seconds) {
  AudioClip clip("tone");
  clip.sampleRate = 22050;
  clip.samples.resize(static_cast<size_t>(seconds * clip.sampleRate));
  for (size_t i = 0; i < clip.samples.size(); ++i) clip.samples[i] = std::sin(static_cast<float>(i) * 0.1f) * 0.5f;
  clip.lengthSeconds = seconds;
  return clip;
}

TEST(MixerAudioTest, SourcesPlayLoopAndStopOnTheDummyDevice) {
  UseHeadlessFriendlyDrivers();
  std::string whySilent;
  std::unique_ptr<AudioBackend> audio = OpenSdlAudio(&whySilent);
  ASSERT_TRUE(whySilent.empty()) << whySilent;
  AudioClip clip = ToneClip(0.5f);
  int engine = audio->OpenSource();
  int pedal = audio->OpenSource();
  EXPECT_NE(engine, pedal);
  EXPECT_FALSE(audio->SourcePlaying(engine));
  // Played as a loop, so the source is still playing at the check below however slowly the test
  // runs; the clip itself lasts just half a second.
  audio->PlaySource(engine, clip, true, 0.8f, 1.5f);
  audio->SetSourceVolume(engine, 0.3f, 0.7f);
  EXPECT_TRUE(audio->SourcePlaying(engine));
  EXPECT_FALSE(audio->SourcePlaying(pedal));
  audio->StopSource(engine);
  EXPECT_FALSE(audio->SourcePlaying(engine));
  // Music, one-shots and the master volume take any clip, even an empty one.
  AudioClip empty("empty");
  audio->PlayMusic(clip, true);
  audio->PlayOneShot(empty, 1);
  audio->SetMasterVolume(0.2f);
  audio->StopMusic();
  // The id stays in use after closing to show that asking about it or playing it is harmless.
  audio->CloseSource(engine);
  EXPECT_FALSE(audio->SourcePlaying(engine));
  audio->PlaySource(engine, clip, false, 1, 1);  // a closed source plays nothing
  EXPECT_FALSE(audio->SourcePlaying(engine));
}

TEST(MixerAudioTest, WithoutADeviceTheGameRunsSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::string whySilent;
  std::unique_ptr<AudioBackend> audio = OpenSdlAudio(&whySilent);
  // Put back at once, because the environment is shared by the whole process and later tests would
  // otherwise open the driver that does not exist.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(audio);
  EXPECT_FALSE(whySilent.empty());
  AudioClip clip = ToneClip(0.1f);
  int source = audio->OpenSource();
  audio->PlaySource(source, clip, true, 1, 1);
  EXPECT_TRUE(audio->SourcePlaying(source));  // the silent backend still keeps time
}

TEST(PcmClipTest, ResamplesToTheDeviceRateAndKeepsTheLength) {
  AudioClip clip = ToneClip(0.5f);
  PcmClip pcm = ConvertClip(clip, 44100);
  // Half a second at 44100 Hz is 22050 frames, twice the 11025 samples of the 22050 Hz source.
  EXPECT_EQ(pcm.FrameCount(), 22050u);
  EXPECT_EQ(pcm.frames[0], pcm.frames[1]);  // mono goes to both sides
  AudioClip silent("silent");
  silent.lengthSeconds = 0.5f;
  // A clip with a length but no samples still becomes 22050 frames, so it takes up its time when
  // played.
  EXPECT_EQ(ConvertClip(silent, 44100).FrameCount(), 22050u);
}

class GameSoundTest : public ::testing::TestWithParam<std::string_view> {};

// Runs once per name in GameSoundNames. The second synthesis must match sample for sample, so a
// sound may not depend on random values or on state left by the first.
TEST_P(GameSoundTest, IsAudibleWithinRangeAndTheSameEveryTime) {
  std::vector<float> samples = SynthesizeSound(GetParam(), 44100);
  ASSERT_FALSE(samples.empty());
  float peak = 0;
  double energy = 0;
  for (float s : samples) {
    // Needed before the peak is taken: std::max(peak, NaN) returns peak, so a NaN would slip past
    // the peak check.
    ASSERT_TRUE(std::isfinite(s));
    peak = std::max(peak, std::fabs(s));
    energy += static_cast<double>(s) * s;
  }
  EXPECT_LE(peak, 1.0f);
  // The root mean square tells an audible sound from one with a single loud click: one sample of
  // 1.0 among 44100 gives about 0.005, well below 0.02.
  EXPECT_GT(std::sqrt(energy / static_cast<double>(samples.size())), 0.02);
  EXPECT_EQ(samples, SynthesizeSound(GetParam(), 44100));
}

INSTANTIATE_TEST_SUITE_P(Sounds, GameSoundTest, ::testing::ValuesIn(GameSoundNames()),
                         [](const auto& sound) { return std::string(sound.param); });

TEST(GameSoundsTest, LoopsJoinWithoutAClick) {
  for (std::string_view name : {"music_menu", "music_level", "engine"}) {
    std::vector<float> samples = SynthesizeSound(name, 44100);
    // When a loop repeats, the last sample is followed by the first, so this difference is one
    // more step of the wave. It may be no larger than the largest step inside the clip, with 1% to
    // spare.
    float seam = std::fabs(samples.back() - samples.front());
    float largestStep = 0;
    for (size_t i = 1; i < samples.size(); ++i) largestStep = std::max(largestStep, std::fabs(samples[i] - samples[i - 1]));
    EXPECT_LE(seam, largestStep * 1.01f) << name;
  }
}

TEST(GameSoundsTest, FillEveryNamedClipInTheLibrary) {
  SynthesizeGameSounds(AssetLibrary::Get());
  for (std::string_view name : GameSoundNames()) {
    // The cast gives null both when the name is missing and when the asset under it is not an
    // audio clip.
    const auto* clip = dynamic_cast<const AudioClip*>(AssetLibrary::Get().Find(name));
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_NEAR(clip->lengthSeconds, static_cast<float>(clip->samples.size()) / clip->sampleRate, 1e-4f) << name;
  }
  EXPECT_TRUE(SynthesizeSound("not a sound", 44100).empty());
}

}  // namespace
}  // namespace tr::testing
