// The driving lines of scripted sessions: what makes a script unusable, and
// a session's held input reaching the player's vehicle across scene loads,
// in a session that brought no physics world of its own.
#include <gtest/gtest.h>

#include <string>

#include "content/Scenes.h"
#include "platform/core/Trace.h"
#include "platform/engine/Engine.h"
#include "platform/script/ScriptSession.h"
#include "platform/services/Services.h"
#include "platform/store/KeyValueStore.h"

namespace {

// Fixture for scripts run against a whole engine with an in-memory store and recording services.
// Members are destroyed in reverse order, so the engine goes before the store and services it was
// given.
class DrivingCommandsTest : public ::testing::Test {
 protected:
  DrivingCommandsTest() : services(tr::MakeRecordingServices()) {
    tr::Services::SetCurrent(&services);
    engine.SetStore(&store);
    content::AddGameScenes(engine.scenes());
  }
  // Empties the world while the services are still current, so objects being destroyed can still
  // reach them. The current pointer is then cleared because it points at a member that is about to
  // die.
  ~DrivingCommandsTest() override {
    engine.world().DestroyEverything();
    tr::Services::SetCurrent(nullptr);
  }
  // Runs a script in a session that lives only for this call, so whatever the session owns is gone
  // before the caller checks anything. The tests below tell three results apart: 0 when all checks
  // held, 1 when one did not, 2 for an unusable script.
  int Run(const std::string& script) {
    tr::ScriptSession session(engine, 1);
    return session.Run(script, "driving.tscript");
  }
  tr::Services services;
  tr::KeyValueStore store{":memory:"};
  tr::Engine engine;
};

TEST_F(DrivingCommandsTest, UnreadableDrivingLinesMakeTheScriptUnusable) {
  // Some lines have a wrong word, others a missing or surplus argument, others a number out of
  // range: throttle 1.5 is refused, while the next test runs with throttle 1.
  for (const char* line : {"input gas 1", "input throttle 1.5", "input steer -2", "input brake", "autopilot maybe",
                           "place car at tag LC", "place player near tag LC", "place player at NoSuchClass",
                           "place ai at tag", "place player at tag LC 0", "break chain-link 0",
                           "break chain-link", "place player at SavePoint.noSuchField"}) {
    EXPECT_EQ(Run(std::string(line) + "\n"), 2) << line;
  }
}

// Held input is the keyboard's: hidden driving controls (before "GO.!") drive nothing.
TEST_F(DrivingCommandsTest, HeldInputDrivesThePlayerOnlyOnceTheControlsShowAndOutlastsASceneLoad) {
  // The input lines come before the first scene load and are not repeated after the second, so the
  // later throttle of 1 has to come from the session. After HideInstruction_1 the controls are
  // still hidden at 2.5 s and must show within 1 s more. Until then the vehicle's throttle stays 0
  // and its speed below 0.5.
  const char* script =
      "store str HELP \"true\"\n"
      "set GameManager.cameFromMenu true\n"
      "set LevelSelection.levelNumber 2\n"
      "input throttle 1\n"
      "input steer -0.25\n"
      "start InGame\n"
      "wait 1.2\n"
      "expect PlayerManager.vehicleController.throttleInput == 0\n"
      "expect GameManager.startAiController == false\n"
      "call GameManager.HideInstruction_1\n"
      "wait 2.5\n"
      "expect GameManager.controls inactive\n"
      "expect PlayerManager.vehicleController.speed < 0.5\n"
      "wait until GameManager.controls active within 1\n"
      "frames 2\n"
      "expect PlayerManager.vehicleController.throttleInput == 1\n"
      "expect PlayerManager.vehicleController.steerInput == -0.25\n"
      "expect GameManager.startAiController == true\n"
      "wait 1\n"
      "expect PlayerManager.vehicleController.speed > 5\n"
      "start InGame\n"
      "frames 2\n"
      "expect PlayerManager.vehicleController.throttleInput == 0\n"
      "wait 1.2\n"
      "call GameManager.HideInstruction_1\n"
      "wait until GameManager.controls active within 4\n"
      "frames 2\n"
      "expect PlayerManager.vehicleController.throttleInput == 1\n"
      "input throttle 0\n"
      "frames 2\n"
      "expect PlayerManager.vehicleController.throttleInput == 0\n"
      "expect no-event expect fail\n";
  EXPECT_EQ(Run(script), 0);
  // The session ended inside Run, so an engine that still had a physics world here would be
  // holding one that outlived its owner.
  EXPECT_EQ(engine.physics(), nullptr) << "the session's physics world went with it";
}

TEST_F(DrivingCommandsTest, AFailedPlaceOrBreakIsACheckThatDidNotHold) {
  const char* script =
      "store str HELP \"true\"\n"
      "set GameManager.cameFromMenu true\n"
      "set Menu.playWithoutChain true\n"
      "start InGame\n"
      "place player at tag NoSuchTag\n"
      "place ai at SavePoint 9\n"
      "break chain-link 3\n";
  EXPECT_EQ(Run(script), 1);
  // The result is 1 however many checks fail, so the failures are counted in the trace. Three of
  // them also show that the script carries on after a failed line.
  int fails = 0;
  for (const tr::TraceEvent& e : tr::Trace::Shared().Events()) {
    fails += e.kind == "expect" && e.args.size() == 2 && e.args[1].Is<std::string>() && e.args[1].As<std::string>() == "fail";
  }
  EXPECT_EQ(fails, 3) << "no tag, no ninth save point, no chain in the race";
}

}  // namespace
