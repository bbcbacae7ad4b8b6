// The commands that drive the game: starting scenes, letting time pass,
// calling operations, presets, taps on widgets, fingers on the screen, the
// back key and the app going to the background.
#include <gtest/gtest.h>

#include "platform/core/Reflect.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/ui/EventSystem.h"
#include "tests/platform/script/ScriptTestKit.h"

namespace scripttest {
namespace {

// Drives the lab scenes with scripts and checks the result from three sides: expect lines inside
// the script, the exit code with the error text, and the trace lines of the last run. Commands run
// in script order, and game time moves on only in commands that run frames, such as start, wait
// and frames. Input commands like back and touch therefore show their effect in the frames that
// follow them. A check that fails gives exit code 1 and lets the script go on, while a line that
// cannot be read gives 2.
TEST_F(ScriptFixture, StartLoadsAtOnceThenRunsOneFrame) {
  // The start's own frame gives one tick and four more make 5. Starting Lab again builds a new
  // target, so its count is back at 1.
  ASSERT_EQ(Run("start\nexpect scene Lab\nexpect ScriptTarget.ticks == 1\nframes 4\nexpect ScriptTarget.ticks == 5\n"
                "start Crowd\nexpect scene Crowd\nstart Lab\n"
                "expect ScriptTarget.ticks == 1\n"),
            0)
      << errors;
  std::vector<std::string> scenes = TraceLines("scene");
  ASSERT_EQ(scenes.size(), 3u);
  EXPECT_EQ(scenes[0], R"({"frame":1,"time":0,"kind":"scene","args":["Lab"]})");
  // Frame 1 runs at time 0, so frame 6 runs at 5/60 = 0.0833 and frame 7 at 6/60 = 0.1.
  EXPECT_EQ(scenes[1], R"({"frame":6,"time":0.08333333333333333,"kind":"scene","args":["Crowd"]})");
  EXPECT_EQ(scenes[2], R"({"frame":7,"time":0.1,"kind":"scene","args":["Lab"]})");
}

TEST_F(ScriptFixture, WaitRunsRealTimeFramesEvenWhileTimeStandsStill) {
  // One frame from the start and 60 from the wait make 61 ticks, although the time scale is 0. A
  // wait of 0.01 s is shorter than a frame but still runs a whole one, giving 62, while zero waits
  // and zero frames run none.
  ASSERT_EQ(Run("start\ncall ScriptTarget.Freeze\nwait 1\nexpect ScriptTarget.ticks == 61\nwait 0.01\n"
                "expect ScriptTarget.ticks == 62\nwait 0\nframes 0\nexpect ScriptTarget.ticks == 62\n"
                "expect event timescale 0\n"),
            0)
      << errors;
}

TEST_F(ScriptFixture, CallReachesInstanceAndClassWideOperationsWithTheirArgument) {
  // The counter call comes before any start, so it needs no live instance. After the start, Bump
  // adds 1 and Add 4, which makes 5, and Scale turns 1.5 into 3.
  ASSERT_EQ(Run("call ScriptTarget.AddToCounter 3\nexpect ScriptTarget.counter == 3\nstart\n"
                "call ScriptTarget.Bump\ncall ScriptTarget.Add 4\nexpect ScriptTarget.number == 5\n"
                "set ScriptTarget.speed 1.5\ncall ScriptTarget.Scale 2\nexpect ScriptTarget.speed == 3\n"
                "call ScriptTarget.Rename \"two words\"\nexpect ScriptTarget.title == \"two words\"\n"
                "call ScriptTarget.Rename bare\nexpect ScriptTarget.title == \"bare\"\n"),
            0)
      << errors;
  // The call itself is well formed, but Crowd has no live target, so this is a failed check and
  // not an unusable script.
  EXPECT_EQ(Run("start Crowd\ncall ScriptTarget.Bump\n"), 1);
  EXPECT_NE(errors.find("lab.tscript:2: expected a live ScriptTarget, found none"), std::string::npos) << errors;
}

TEST_F(ScriptFixture, SceneSetReachesEveryNewComponentBeforeItsFirstHook) {
  // awakeNumber holds what the component saw in its first hook, so 7 there proves the preset was
  // applied earlier than that.
  ASSERT_EQ(Run("scene-set ScriptTarget.number 7\nscene-set ScriptLoner.level 2\nstart\n"
                "expect ScriptTarget.awakeNumber == 7\nexpect ScriptLoner.level == 2\nstart Crowd\n"
                "expect ScriptLoner.level == 0\n"),
            1);
  // Both Crowd loners got the preset too, so the last check is ambiguous, not 0.
  EXPECT_NE(errors.find("lab.tscript:7: expected one live ScriptLoner, found 2"), std::string::npos) << errors;
  // Exit code 1 does not tell which check failed, so this makes sure the one on awakeNumber held.
  EXPECT_EQ(errors.find("lab.tscript:4"), std::string::npos) << errors;
}

TEST_F(ScriptFixture, ClickSelectsTheWidgetAndRunsItsBindings) {
  // The second click shows that the selection moves on to the newly clicked widget.
  ASSERT_EQ(Run("start\nclick ScriptTarget.button\nexpect ScriptTarget.clicks == 1\n"
                "expect EventSystem.currentSelectedGameObject == \"PlayButton\"\nclick ScriptTarget.volume\n"
                "expect EventSystem.currentSelectedGameObject == \"Volume\"\n"),
            0)
      << errors;
}

TEST_F(ScriptFixture, ClickOnAnInactiveOrNonInteractableWidgetIsAFailedCheck) {
  // The widget is made interactable again before it is deactivated, so that the second click can
  // fail for being inactive and nothing else. The last line shows that none of the refused clicks
  // reached the handler.
  EXPECT_EQ(Run("start\nset ScriptTarget.button.interactable false\nclick ScriptTarget.button\n"
                "set ScriptTarget.button.interactable true\nset ScriptTarget.button.active false\n"
                "click ScriptTarget.button\nclick ScriptTarget.nothing\nexpect ScriptTarget.clicks == 0\n"),
            1);
  EXPECT_NE(errors.find("lab.tscript:3: expected ScriptTarget.button (\"PlayButton\") to be interactable, found not "
                        "interactable"),
            std::string::npos)
      << errors;
  EXPECT_NE(errors.find("lab.tscript:6: expected ScriptTarget.button (\"PlayButton\") to be active, found inactive"),
            std::string::npos)
      << errors;
  EXPECT_NE(errors.find("lab.tscript:7: expected ScriptTarget.nothing to refer to an object, found component null"),
            std::string::npos)
      << errors;
  // Three clicks fail and the closing check on clicks holds, so the total is 3.
  EXPECT_NE(errors.find("lab.tscript: 3 checks failed"), std::string::npos) << errors;
}

TEST_F(ScriptFixture, PressHandsTheNameToTheLiveDispatcher) {
  // The class is looked up by name at run time, so this test builds and passes whether or not the
  // dispatcher is linked in.
  const tr::ClassInfo* dispatcher = tr::ClassRegistry::Get().Find("UIInputHandler");
  if (!dispatcher) {
    // Without the game's dispatcher a press is a failed check, never an unusable script.
    EXPECT_EQ(Run("start\npress Play\n"), 1);
    EXPECT_NE(errors.find("lab.tscript:2: expected a registered UIInputHandler to press \"Play\", found none"),
              std::string::npos)
        << errors;
    return;
  }
  // The scene holds one object carrying the dispatcher, made through the registered factory
  // because the test knows no C++ type for it.
  engine.scenes().AddScene("Screen", [dispatcher](tr::World& world) {
    dispatcher->factory(*world.CreateObject("Screen"));
  });
  // The name matches no button, yet it must arrive unchanged in buttonName. Crowd has no
  // dispatcher, so the second press is the line that fails.
  EXPECT_EQ(Run("start Screen\npress \"No Such Button\"\nexpect UIInputHandler.buttonName == \"No Such Button\"\n"
                "start Crowd\npress Play\n"),
            1);
  EXPECT_EQ(errors.find("lab.tscript:3"), std::string::npos) << errors;
  EXPECT_NE(errors.find("lab.tscript:5: expected a live UIInputHandler, found none"), std::string::npos) << errors;
}

TEST_F(ScriptFixture, BackReadsAsPressedDuringTheNextFrameOnly) {
  // The count is still 0 right after the command because no frame has run. Three frames later both
  // counts are 1, so the key was down and held for a single frame.
  ASSERT_EQ(Run("start\nback\nexpect ScriptTarget.backDowns == 0\nframes 3\nexpect ScriptTarget.backDowns == 1\n"
                "expect ScriptTarget.backHeld == 1\n"),
            0)
      << errors;
}

// Fingers reach the input as a device's touches: begun, moved with their drag,
// still, ended, then gone, listed by id.
TEST_F(ScriptFixture, TouchesBeginMoveRestEndAndGoInTheFramesAfterTheirCommands) {
  // Each part ending in a semicolon is one frame with touches. Finger 1 goes down first but is
  // listed second, and its move from 100,50 to 130,90 gives the drag 30,40 for one frame, then
  // 0,0. Of the last three frames, the first reports the ended touches and the other two add
  // nothing.
  ASSERT_EQ(Run("start\ntouch down 1 100 50\ntouch down 0 10 20\nframes 1\ntouch move 1 130 90\nframes 2\n"
                "touch up 1\ntouch up 0\nframes 3\n"
                "expect ScriptTarget.touches == \"0:began 10,20 0,0 1:began 100,50 0,0 ;"
                "0:still 10,20 0,0 1:moved 130,90 30,40 ;0:still 10,20 0,0 1:still 130,90 0,0 ;"
                "0:ended 10,20 0,0 1:ended 130,90 0,0 ;\"\n"),
            0)
      << errors;
}

TEST_F(ScriptFixture, ATouchOnAFingerInTheWrongStateFailsAndABadTouchLineIsUnusable) {
  EXPECT_EQ(Run("start\ntouch move 2 5 5\n"), 1);
  EXPECT_NE(errors.find("expected finger 2 to be down, found up"), std::string::npos) << errors;
  EXPECT_EQ(Run("start\ntouch down 2 5 5\ntouch down 2 6 6\n"), 1);
  EXPECT_NE(errors.find("expected finger 2 to be up before it is put down, found down"), std::string::npos) << errors;
  // In order: a finger number too high, one below zero, a missing coordinate, an unknown action,
  // coordinates that "up" does not take, and a coordinate out of range.
  for (const char* line : {"touch down 10 5 5", "touch down -1 5 5", "touch down 0 5", "touch slide 0 5 5",
                           "touch up 0 5 5", "touch move 0 1e9 5"}) {
    EXPECT_EQ(Run(std::string("start\n") + line + "\n"), 2) << line;
  }
}

TEST_F(ScriptFixture, AppPauseAndResumeReachRunningComponents) {
  ASSERT_EQ(Run("start\napp pause\nexpect ScriptTarget.paused == true\napp resume\nexpect ScriptTarget.paused == false\n"),
            0)
      << errors;
}

TEST_F(ScriptFixture, SeedRestartsTheSharedRandomSource) {
  // The second seed line puts the source back to where the first had put it, so the third roll
  // repeats the first, while the second roll shows that the source does move on.
  ASSERT_EQ(Run("start\nseed 7\ncall ScriptTarget.Roll\ncall ScriptTarget.Roll\nseed 7\ncall ScriptTarget.Roll\n", 3),
            0)
      << errors;
  std::vector<std::string> rolls = TraceLines("roll");
  ASSERT_EQ(rolls.size(), 3u);
  EXPECT_NE(rolls[0], rolls[1]);
  EXPECT_EQ(rolls[0], rolls[2]);
  Run("start\ncall ScriptTarget.Roll\n", 3);
  // Copied out here, because the next Run replaces the trace. These scripts have no seed line, so
  // the roll depends on the session seed passed to Run.
  std::string fromThree = TraceLines("roll").front();
  Run("start\ncall ScriptTarget.Roll\n", 3);
  EXPECT_EQ(TraceLines("roll").front(), fromThree);
  Run("start\ncall ScriptTarget.Roll\n", 4);
  EXPECT_NE(TraceLines("roll").front(), fromThree);
}

}  // namespace
}  // namespace scripttest
