/*
 * Drives the level scene through the game's own static fields, which take the place of the menu.
 * The constructor clears them and registers the scenes, then Open writes the level and mode and
 * loads the scene. Level() dereferences the GameManager instance, so a test must load the scene
 * before using it. Game time moves only through the frames that Open, Seconds and Dismiss run.
 */
#include "tests/game/level/LevelTestKit.h"

#include <cmath>

#include "content/Scenes.h"
#include "game/level/LevelComplete.h"
#include "game/level/LevelFail.h"
#include "game/level/PlayerManager.h"
#include "game/level/SavePoint.h"
#include "game/level/SavePointHandler.h"
#include "game/menus/LevelSelection.h"
#include "game/menus/Menu.h"
#include "game/menus/Upgrade.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"

namespace leveltest {

void ResetLevelStatics() {
  GameManager::cameFromMenu = false;
  GameManager::playWithoutChain = false;
  Menu::playWithoutChain = false;
  LevelSelection::levelNumber = 1;
  Upgrade::carIndex = 0;
  LevelComplete::isLevelComplete = false;
  LevelFail::isLevelFail = false;
  SavePoint::timeWhenSavepointCollected = 0;
  PlayerManager::isCollided = false;
}

LevelScene::LevelScene() {
  ResetLevelStatics();
  tr::Trace::Shared().Clear();
  engine.SetStore(&store);
  content::AddGameScenes(engine.scenes());
}

LevelScene::~LevelScene() {
  // The time scale and the statics outlive the fixture, so a test that paused the game would
  // otherwise freeze the next one.
  tr::Time::SetTimeScale(1);
  ResetLevelStatics();
}

void LevelScene::Open(int level, bool withoutChain, bool helpSeen) {
  if (helpSeen) store.SetString("HELP", "true");
  GameManager::cameFromMenu = true;
  Menu::playWithoutChain = withoutChain;
  LevelSelection::levelNumber = level;
  // A failed ASSERT returns from this helper only; the calling test carries on.
  ASSERT_TRUE(engine.scenes().LoadSceneNow("InGame"));
  engine.Frame(kFrame);
  ASSERT_NE(GameManager::_instance, nullptr);
}

void LevelScene::Seconds(double seconds) {
  // Rounding keeps the frame count exact where the division lands just under a whole number: 1.1 s
  // is 66 frames.
  for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) engine.Frame(kFrame);
}

void LevelScene::Dismiss() {
  Seconds(1.1);
  ASSERT_TRUE(Level().instruction_1->activeInHierarchy());
  Level().HideInstruction_1();
}

tr::Object* LevelScene::CollectSavePoint(tr::Vec3 position, tr::Quat rotation, float timeLeft) {
  tr::Object* point = engine.world().CreateObject("TestSavePoint");
  point->transform.SetPositionAndRotation(position, rotation);
  if (!SavePointHandler::_instance) engine.world().CreateObject("TestSavePointHandler")->AddComponent<SavePointHandler>();
  SavePointHandler::_instance->lastSavePoint = point;
  SavePoint::timeWhenSavepointCollected = timeLeft;
  return point;
}

bool LevelScene::CrashLatch() const { return PlayerManager::isCollided; }

void LevelScene::SetCrashLatch(bool value) { PlayerManager::isCollided = value; }

}  // namespace leveltest
