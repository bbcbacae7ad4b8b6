// Time-outs and crashes with and without a save point, and continuing from
// one: the popup chosen, the time given back, where the vehicle stands, and
// a timer that keeps ticking once a second however often it is restarted.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/level/GameManager.h"
#include "game/level/LevelData.h"
#include "game/level/PreLevelFail.h"
#include "game/level/SavePoint.h"
#include "game/level/SavePointHandler.h"
#include "platform/core/Trace.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Rigidbody.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Text.h"
#include "tests/game/level/LevelTestKit.h"

namespace {

constexpr tr::Vec3 kSavePointPosition{4, 1, 120};

class LevelContinue : public leveltest::LevelScene {
 protected:
  void Play(int level = 3) {
    Open(level, false);
    Dismiss();
  }
  LevelData& Timer() const { return *LevelData::_instance; }
  tr::Object& Body() const { return *Level().PlayerBody(); }
  // The body the continue puts back, simulated or not.
  tr::Rigidbody& BodyPhysics() const {
    tr::Rigidbody* body = Body().GetComponent<tr::Rigidbody>();
    return body ? *body : *Body().AddComponent<tr::Rigidbody>();
  }
};

struct ContinueCase {
  const char* what;
  float timeLeftWhenItEnded;  // 0: the time ran out; otherwise a crash
  float expectedTime;
  bool timeUpShown;
};

TEST_F(LevelContinue, GivesBackTheSavePointTimePlusFortyAfterATimeOut) {
  const ContinueCase cases[] = {
      {"time-out", 0, 65, true},
      {"crash", 30, 25, false},
  };
  for (const ContinueCase& c : cases) {
    SCOPED_TRACE(c.what);
    Play();
    tr::Quat facing = tr::Quat::Euler(0, 90, 0);
    CollectSavePoint(kSavePointPosition, facing, 25);
    Timer().timeToReach = c.timeLeftWhenItEnded;
    SetCrashLatch(c.timeLeftWhenItEnded > 0);
    Level().ShowPrefailPopUp();
    PreLevelFail& offer = *Level().preLevelFailPage->GetComponent<PreLevelFail>();
    EXPECT_EQ(offer.timeUp->activeSelf(), c.timeUpShown);
    EXPECT_EQ(offer.youCrashed->activeSelf(), !c.timeUpShown);

    Level().WatchVideoAndContinue();
    EXPECT_FLOAT_EQ(Timer().timeToReach, c.expectedTime);
    EXPECT_FALSE(Level().preLevelFailPage->activeSelf());
    EXPECT_FALSE(Level().isPreLevelFail);
    EXPECT_FALSE(CrashLatch());
    EXPECT_FALSE(Level().outOfTimeTxt->gameObject().activeSelf());
    EXPECT_NEAR(Distance(Body().transform.position(), kSavePointPosition), 0, 1e-3f);
    EXPECT_NEAR(tr::Angle(Body().transform.rotation(), facing), 0, 0.1f);
  }
}

TEST_F(LevelContinue, TimeOutWithASavePointOffersTheContinueOnce) {
  Play();
  CollectSavePoint(kSavePointPosition, tr::Quat::Identity(), 25);
  Timer().timeToReach = 2;
  Seconds(3.05);  // two ticks to 0:00, the third finds the time up
  EXPECT_TRUE(Level().isPreLevelFail);
  EXPECT_FALSE(Level().isLevelFail);
  Seconds(3);
  const auto& events = tr::Trace::Shared().Events();
  auto failedSound = [](const tr::TraceEvent& e) { return e.kind == "sound" && e.args[0].AsNumber() == 3; };
  EXPECT_EQ(std::count_if(events.begin(), events.end(), failedSound), 1);
  EXPECT_FLOAT_EQ(Timer().timeToReach, 0);
}

TEST_F(LevelContinue, TheOneCountdownFallsOnceASecondAfterEveryContinue) {
  Play();
  CollectSavePoint(kSavePointPosition, tr::Quat::Identity(), 25);
  for (int attempt = 0; attempt < 3; ++attempt) {
    Level().ShowPrefailPopUp();
    Timer().timeToReach = 30;  // a crash: back to the save point's 25 s
    Level().WatchVideoAndContinue();
    Seconds(3.05);
    EXPECT_FLOAT_EQ(Timer().timeToReach, 22) << "attempt " << attempt;
  }
}

TEST_F(LevelContinue, TheBodyIsHeldStillBrieflyThenSimulatedAgain) {
  Play();
  tr::Rigidbody& body = BodyPhysics();
  CollectSavePoint(kSavePointPosition, tr::Quat::Identity(), 25);
  Level().ShowPrefailPopUp();
  Level().WatchVideoAndContinue();
  EXPECT_TRUE(body.isKinematic());
  EXPECT_FALSE(body.useGravity());
  Seconds(0.25);
  EXPECT_FALSE(body.isKinematic());
  EXPECT_TRUE(body.useGravity());
}

TEST_F(LevelContinue, WithoutASavePointTheVehicleStaysAndTheClockIsKept) {
  Play();
  SavePoint::timeWhenSavepointCollected = 5;  // left over from another level
  tr::Vec3 before = Body().transform.position();
  Timer().timeToReach = 0;
  Level().WatchVideoAndContinue();
  EXPECT_FLOAT_EQ(Timer().timeToReach, 40);
  EXPECT_EQ(Body().transform.position(), before);
  Timer().timeToReach = 12;
  Level().WatchVideoAndContinue();
  EXPECT_FLOAT_EQ(Timer().timeToReach, 12);
}

TEST_F(LevelContinue, TimeOutWithoutASavePointFailsAtOnce) {
  Play();
  Timer().timeToReach = 1;
  Seconds(2.05);
  EXPECT_TRUE(Level().isLevelFail);
  EXPECT_FALSE(Level().isPreLevelFail);
  EXPECT_TRUE(Level().levelFailPage->activeSelf());
}

// The watcher chooses the popup when the body touches the ground and shows it
// 2 s later; a finish reached in between still counts, and no fail popup is
// stacked over the completed level.
TEST_F(LevelContinue, FinishWithinTwoSecondsOfACrashCompletesTheLevelAndNothingStacksOverIt) {
  store.SetInt("levelUnlocked", 3);
  Play(3);
  SetCrashLatch(true);
  bool offerContinue = SavePointHandler::LastSavePoint() != nullptr;
  Seconds(1);
  Level().isLevelComplete = true;
  Level().LevelComplete();
  Seconds(1);
  if (offerContinue) Level().ShowPrefailPopUp();
  else Level().ShowLevelFailPopUp();
  EXPECT_EQ(store.GetInt("levelUnlocked"), 4);
  EXPECT_TRUE(Level().levelCompletePage->activeSelf());
  EXPECT_FALSE(Level().levelFailPage->activeSelf());
  EXPECT_FALSE(Level().preLevelFailPage->activeSelf());
}

}  // namespace
