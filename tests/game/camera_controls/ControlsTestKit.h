#pragma once
// The level screen's driving controls as the level scene builds them (inside
// a controls root on a canvas, with the level controller beside them), plus a
// player vehicle and an AI vehicle to drive, on a running engine with an
// in-memory store. Sounds go to a backend that remembers what it was asked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/store/KeyValueStore.h"

class GameManager;
class MobileControls;
namespace tr {
class VehicleController;
}

namespace controlstest {

inline constexpr double kFrame = 1.0 / 60;

class RecordingAudio : public tr::AudioBackend {
 public:
  struct Play {
    int source;
    std::string clip;
    bool loop;
  };
  void PlayMusic(const tr::AudioClip&, bool) override {}
  void StopMusic() override {}
  void PlayOneShot(const tr::AudioClip&, float) override {}
  int OpenSource() override { return nextSource++; }
  void PlaySource(int source, const tr::AudioClip& clip, bool loop, float, float) override;
  void SetSourceVolume(int, float, float) override {}
  void StopSource(int source) override { stops.push_back(source); }
  void CloseSource(int) override {}
  bool SourcePlaying(int) const override { return false; }
  void SetMasterVolume(float) override {}

  std::vector<Play> plays;
  std::vector<int> stops;
  int nextSource = 0;
};

class ControlsRig : public ::testing::Test {
 protected:
  ControlsRig();
  ~ControlsRig() override;

  // Builds everything as a scene load does: created and enabled, the first frame still to come.
  void Build();
  void Seconds(double seconds);
  tr::Object* Controls() const { return controlsRoot; }
  tr::Object* Find(const std::string& path) const;

  RecordingAudio audio;
  tr::KeyValueStore store{":memory:"};
  tr::Engine engine;
  GameManager* level = nullptr;
  tr::Object* controlsRoot = nullptr;
  MobileControls* mobile = nullptr;
  tr::VehicleController* player = nullptr;
  tr::VehicleController* rival = nullptr;
};

}  // namespace controlstest
