// Widget cross-fades: the first step lands in the call, later steps once per
// frame; duration 0 and inactive widgets jump to the end; only the alpha
// moves; a new fade replaces the running one; unscaled fades run at time
// scale 0.
#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/ui/UiTestKit.h"
#include "platform/core/Time.h"
#include "platform/ui/Text.h"

namespace tr::testing {
namespace {

// Every frame in this file lasts this long, so a fade of 1 s takes ten steps and the expected
// opacities can be worked out by hand.
constexpr double kTenth = 0.1;
constexpr float kTolerance = 1e-4f;

class CrossFadeTest : public ::testing::Test {
 protected:
  CrossFadeTest() {
    label = scene.Widget("label", nullptr)->AddComponent<Text>();
    label->SetColor({0.2f, 0.4f, 0.6f, 1});
    Step();  // so the call below sees a frame delta of 0.1 s
  }

  void Step() { scene.engine.Frame(kTenth); }

  UiScene scene;
  Text* label = nullptr;
};

// The fade loses 0.1 per step. The call takes the first step, to 0.9, so the ninth frame already
// comes to 0 and the list ends in two zeros. The exact comparison waits until after the tenth
// frame.
TEST_F(CrossFadeTest, FirstStepAppliesInTheCallThenOnePerFrame) {
  label->CrossFadeAlpha(0, 1, false);
  EXPECT_NEAR(label->Opacity(), 0.9f, kTolerance);
  std::vector<float> seen;
  for (int i = 0; i < 10; ++i) {
    Step();
    seen.push_back(label->Opacity());
  }
  const std::vector<float> expected = {0.8f, 0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0, 0};
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(seen[i], expected[i], kTolerance) << "frame " << i;
  EXPECT_EQ(label->Opacity(), 0) << "ends exactly on the target";
  EXPECT_FALSE(label->IsCrossFading());
}

TEST_F(CrossFadeTest, OnlyTheAlphaChanges) {
  label->CrossFadeAlpha(0.5f, 0.4f, false);
  Step();
  // The expected colour borrows the label's own opacity, so this checks red, green and blue
  // exactly without fixing the alpha halfway through.
  EXPECT_EQ(label->color(), (Color{0.2f, 0.4f, 0.6f, label->Opacity()}));
  Step();
  Step();
  // The step in the call and three frames make up the whole 0.4 s, so the alpha must now equal the
  // target.
  EXPECT_EQ(label->color(), (Color{0.2f, 0.4f, 0.6f, 0.5f}));
}

TEST_F(CrossFadeTest, ZeroDurationAndInactiveWidgetsJumpToTheEnd) {
  label->CrossFadeAlpha(0.25f, 0, false);
  EXPECT_EQ(label->Opacity(), 0.25f);
  EXPECT_FALSE(label->IsCrossFading());

  label->gameObject().SetActive(false);
  label->CrossFadeAlpha(0.75f, 2, false);
  EXPECT_EQ(label->Opacity(), 0.75f);
  EXPECT_FALSE(label->IsCrossFading());
}

TEST_F(CrossFadeTest, ANewFadeStopsThePreviousOne) {
  label->CrossFadeAlpha(0, 1, false);
  Step();
  ASSERT_NEAR(label->Opacity(), 0.8f, kTolerance);
  label->CrossFadeAlpha(1, 0.4f, false);
  // The new fade starts from the current 0.8 and has 0.2 to climb in four steps, so its step in
  // the call adds 0.05.
  EXPECT_NEAR(label->Opacity(), 0.85f, kTolerance);
  float previous = label->Opacity();
  // Twelve frames outlast both the 0.4 s of the new fade and the 0.8 s the first one had left, so
  // a first fade still running would show up as a drop.
  for (int i = 0; i < 12; ++i) {
    Step();
    EXPECT_GE(label->Opacity(), previous) << "the first fade no longer pulls it down, frame " << i;
    previous = label->Opacity();
  }
  EXPECT_EQ(label->Opacity(), 1);
}

TEST_F(CrossFadeTest, UnscaledFadesRunWhileTimeStandsStill) {
  Text* scaled = scene.Widget("scaled", nullptr)->AddComponent<Text>();
  Time::SetTimeScale(0);
  // A fade takes its first step from the delta of the latest frame. One frame must pass at scale 0
  // before the calls, or the scaled fade would start with a step of 0.1 s.
  Step();
  label->CrossFadeAlpha(0, 0.5f, true);
  scaled->CrossFadeAlpha(0, 0.5f, false);
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_EQ(label->Opacity(), 0);
  EXPECT_EQ(scaled->Opacity(), 1);
  EXPECT_TRUE(scaled->IsCrossFading());

  Time::SetTimeScale(1);
  for (int i = 0; i < 5; ++i) Step();
  EXPECT_EQ(scaled->Opacity(), 0);
}

TEST_F(CrossFadeTest, DeactivationStopsTheFadeWhereItIs) {
  label->CrossFadeAlpha(0, 1, false);
  Step();
  // The fade stands at 0.8 here. Had it survived the switch off and on, the next frame would bring
  // it to 0.7.
  label->gameObject().SetActive(false);
  label->gameObject().SetActive(true);
  Step();
  EXPECT_NEAR(label->Opacity(), 0.8f, kTolerance);
  EXPECT_FALSE(label->IsCrossFading());
}

}  // namespace
}  // namespace tr::testing
