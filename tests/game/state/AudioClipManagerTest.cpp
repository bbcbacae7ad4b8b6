// The sound clip player: slot 0 is the music, every other slot a one-shot,
// and an empty slot or an index past the table plays nothing.
#include <gtest/gtest.h>

#include "game/state/AudioClipManager.h"
#include "platform/audio/Audio.h"
#include "platform/core/Asset.h"
#include "platform/core/Trace.h"
#include "platform/engine/Engine.h"

namespace {

// Plays slots of a clip table through AudioClipManager and reads back what reached the audio
// backend. CountingAudio stands in for real output and keeps clip names in call order. The fixture
// installs it globally, builds a player with nine slots and takes the backend out again at the
// end. The tests also look at the shared trace and at the cached instance pointer.
class CountingAudio : public tr::AudioBackend {
 public:
  void PlayMusic(const tr::AudioClip& clip, bool loop) override {
    music.push_back(clip.name);
    looping = loop;
  }
  void StopMusic() override {}
  void PlayOneShot(const tr::AudioClip& clip, float volume) override {
    oneShots.push_back(clip.name);
    lastVolume = volume;
  }
  // The source calls do nothing, because the tests look only at music and one-shots.
  int OpenSource() override { return 0; }
  void PlaySource(int, const tr::AudioClip&, bool, float, float) override {}
  void SetSourceVolume(int, float, float) override {}
  void StopSource(int) override {}
  void CloseSource(int) override {}
  bool SourcePlaying(int) const override { return false; }
  void SetMasterVolume(float) override {}

  std::vector<std::string> music;
  std::vector<std::string> oneShots;
  // These two keep just the latest call's value, unlike the lists above.
  bool looping = false;
  float lastVolume = 0;
};

class AudioClipManagerTest : public ::testing::Test {
 protected:
  AudioClipManagerTest() {
    tr::Audio::SetBackend(&audio);
    // The trace is shared by the whole process, so events from earlier tests would upset the count
    // checked below.
    tr::Trace::Shared().Clear();
    tr::World& world = engine.world();
    player = world.CreateObject("Sound")->AddComponent<AudioClipManager>();
    tr::AssetLibrary& assets = tr::AssetLibrary::Get();
    // Valid indices run from 0 to 8, with 4 left null on purpose: an empty slot inside the table
    // is a different case from an index beyond it.
    player->Sounds = {assets.Clip("test_music"), assets.Clip("test_select"), assets.Clip("test_click"),
                      assets.Clip("test_fail"),  nullptr,                     assets.Clip("test_save"),
                      assets.Clip("test_done"),  assets.Clip("test_open"),    assets.Clip("test_close")};
  }
  // Runs before the members are destroyed, so the global pointer never refers to a dead backend.
  ~AudioClipManagerTest() override { tr::Audio::SetBackend(nullptr); }

  CountingAudio audio;
  tr::Engine engine;
  AudioClipManager* player = nullptr;
};

TEST_F(AudioClipManagerTest, PlaysByIndexAndSkipsEmptyOrMissingSlots) {
  player->Play(2);
  player->Play(4);   // empty slot
  player->Play(20);  // past the table
  player->Play(-1);
  ASSERT_EQ(audio.oneShots, std::vector<std::string>{"test_click"});
  EXPECT_FLOAT_EQ(audio.lastVolume, 1.0f);
  // Four calls leave one event: a skipped play is not traced either.
  ASSERT_EQ(tr::Trace::Shared().Events().size(), 1u);
  EXPECT_EQ(tr::Trace::Shared().Events()[0].kind, "sound");
}

TEST_F(AudioClipManagerTest, SlotZeroRestartsMusicWithTheClipNowThere) {
  player->Play(0);
  // Swapping the clip between two plays shows that the slot is read on each call, not remembered
  // from the first.
  player->Sounds[0] = tr::AssetLibrary::Get().Clip("test_level_music");
  player->Play(0);
  EXPECT_EQ(audio.music, (std::vector<std::string>{"test_music", "test_level_music"}));
  EXPECT_TRUE(audio.looping);
  EXPECT_TRUE(audio.oneShots.empty());
}

TEST_F(AudioClipManagerTest, InstanceFindsTheLivePlayerAfterTheCachedOneIsGone) {
  EXPECT_EQ(AudioClipManager::Instance(), player);
  engine.world().Destroy(&player->gameObject());
  // The cached pointer is checked only after a frame has run on the destroyed object.
  engine.Frame(1.0 / 60);
  EXPECT_EQ(AudioClipManager::_instance, nullptr);
  auto* next = engine.world().CreateObject("Sound2")->AddComponent<AudioClipManager>();
  // Empties the cache by hand, so Instance() has to find the new component itself, whether or not
  // adding it had filled the cache.
  AudioClipManager::_instance = nullptr;
  EXPECT_EQ(AudioClipManager::Instance(), next);
}

}  // namespace
