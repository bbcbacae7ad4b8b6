#pragma once
// The level scene as the game builds it, opened the way the menu opens it,
// with frames of 1/60 s, and the save point and crash latch set directly so
// the level's continue and crash paths can be driven.
#include <gtest/gtest.h>

#include "game/level/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/store/KeyValueStore.h"

namespace leveltest {

inline constexpr double kFrame = 1.0 / 60;

// The values the level scene carries between scenes, back to a fresh run's.
void ResetLevelStatics();

class LevelScene : public ::testing::Test {
 protected:
  LevelScene();
  ~LevelScene() override;

  // Opens "InGame" for that level and mode as the menu would, with the
  // first-run help already seen unless told otherwise.
  void Open(int level, bool withoutChain, bool helpSeen = true);
  void Seconds(double seconds);
  // Dismisses the mission panel (it shows 1 s after the start) to start the timer and the countdown.
  void Dismiss();
  // Records a save point at that pose with that much time left, as collecting one does.
  tr::Object* CollectSavePoint(tr::Vec3 position, tr::Quat rotation, float timeLeft);
  // The crash latch of the player-vehicle watcher.
  bool CrashLatch() const;
  void SetCrashLatch(bool value);

  GameManager& Level() const { return *GameManager::_instance; }

  tr::KeyValueStore store{":memory:"};
  tr::Engine engine;
};

}  // namespace leveltest
