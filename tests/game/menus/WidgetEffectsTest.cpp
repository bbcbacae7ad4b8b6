// The pages' motion and fade effects: their timings, on real or game time as
// each one says, and what a second showing does.
#include <gtest/gtest.h>

#include <vector>

#include "game/menus/CrossFade.h"
#include "game/menus/FadeIn.h"
#include "game/menus/MoveUI.h"
#include "game/menus/ScaleUI.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/engine/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// Until counts from the last Mark, not from the previous Until: Until(0.48) followed by
// Until(1.05) runs about 0.57 s more. It reads real time, so it also ends when the time scale is
// 0, and it can overshoot by up to one frame. The small tolerance keeps rounding from adding an
// extra frame.
class WidgetEffectsTest : public ::testing::Test {
 protected:
  // Runs frames until `seconds` of real time have passed since the last Mark.
  void Until(double seconds) {
    while (engine.time().realTime() - mark_ < seconds - 1e-9) engine.Frame(kFrame);
  }
  void Mark() { mark_ = engine.time().realTime(); }
  tr::Object* Widget(const char* name, tr::Object* parent = nullptr) {
    return engine.world().CreateObject(name, parent);
  }
  // An inactive page with its component, shown by the test.
  template <class T>
  T* Page(tr::Object*& page) {
    // The page goes out through the reference and the component through the return value, so a
    // test can set fields before the first showing.
    page = Widget("Page");
    page->SetActive(false);
    return page->AddComponent<T>();
  }

  tr::Engine engine;

 private:
  double mark_ = 0;
};

TEST_F(WidgetEffectsTest, ScaleUIPopsButtonsInTurnEvenWhilePaused) {
  tr::Object* page = nullptr;
  auto* pop = Page<ScaleUI>(page);
  std::vector<tr::Object*> buttons;
  for (const char* name : {"A", "B", "C"}) {
    buttons.push_back(Widget(name, page));
    // A z scale unlike x and y shows that the pop leaves z alone: it must still be 0.5 while x
    // grows.
    buttons.back()->transform.SetLocalScale({1, 1, 0.5f});
  }
  pop->buttons = buttons;
  // With game time stopped before the page is shown, the buttons can grow only if the effect runs
  // on real time.
  tr::Time::SetTimeScale(0);
  page->SetActive(true);
  Mark();
  for (tr::Object* b : buttons) EXPECT_FLOAT_EQ(b->transform.localScale().x, 0);
  // Buttons start 0.2 s apart and each takes 0.5 s, so the last one is done at 0.6 + 0.5 = 1.1 s;
  // the final check adds 0.05 s. Each start is bracketed, the first by checks at 0.18 s and 0.25
  // s.
  const double starts[] = {0.2, 0.4, 0.6};
  for (size_t i = 0; i < buttons.size(); ++i) {
    Until(starts[i] - 0.02);
    EXPECT_FLOAT_EQ(buttons[i]->transform.localScale().x, 0) << i;
    Until(starts[i] + 0.05);
    EXPECT_GT(buttons[i]->transform.localScale().x, 0) << i;
    EXPECT_FLOAT_EQ(buttons[i]->transform.localScale().z, 0.5f) << i;
  }
  Until(0.6 + 0.5 + 0.05);
  for (tr::Object* b : buttons) EXPECT_FLOAT_EQ(b->transform.localScale().x, 1);
}

TEST_F(WidgetEffectsTest, ScaleUIHiddenMidwayGrowsToTheSetSizeNextTime) {
  tr::Object* page = nullptr;
  auto* pop = Page<ScaleUI>(page);
  pop->buttons = {Widget("A", page)};
  page->SetActive(true);
  Mark();
  Until(0.4);  // half grown
  // Hidden and shown again with no frame between. The second showing must aim for the full size of
  // 1, not for the partial size the button had when it was hidden.
  page->SetActive(false);
  page->SetActive(true);
  Mark();
  Until(1);
  EXPECT_FLOAT_EQ(pop->buttons[0]->transform.localScale().x, 1);
}

TEST_F(WidgetEffectsTest, CrossFadeWithoutLoopFadesInOnceAndStays) {
  tr::Object* page = nullptr;
  Page<CrossFade>(page);
  auto* text = page->AddComponent<tr::Text>();
  page->SetActive(true);
  Mark();
  EXPECT_FLOAT_EQ(text->Opacity(), 0);
  // The fade waits 0.5 s and is full at 1 s, so the checks sit just before the start and just
  // after the end. The one at 5 s would catch a fade back out.
  Until(0.48);
  EXPECT_FLOAT_EQ(text->Opacity(), 0);
  Until(1.05);
  EXPECT_FLOAT_EQ(text->Opacity(), 1);
  Until(5);
  EXPECT_FLOAT_EQ(text->Opacity(), 1);
}

TEST_F(WidgetEffectsTest, CrossFadeLoopBlinksWithItsPeriod) {
  tr::Object* page = nullptr;
  auto* blink = Page<CrossFade>(page);
  blink->loop = true;
  auto* image = page->AddComponent<tr::Image>();  // no text: the image fades
  // An ASSERT, because the times below are worked out from a 1.5 s period and mean nothing with
  // another.
  ASSERT_FLOAT_EQ(blink->BlinkPeriod(), 1.5f);
  page->SetActive(true);
  Mark();
  // In at 0.5 s (full by 1 s), out from 1.5 s, in again from 2 s: one blink each 1.5 s.
  Until(1.25);
  EXPECT_FLOAT_EQ(image->Opacity(), 1);
  Until(1.75);
  float fallingHalfway = image->Opacity();
  EXPECT_NEAR(fallingHalfway, 0.5f, 0.05f);
  Until(2.0);
  EXPECT_NEAR(image->Opacity(), 0, 0.05f);
  Until(2.25);
  EXPECT_NEAR(image->Opacity(), 0.5f, 0.05f);
  // One period after 1.75 s, so the opacity must match the value saved there, halfway through the
  // fade out.
  Until(3.25);
  EXPECT_NEAR(image->Opacity(), fallingHalfway, 0.02f);
  page->SetActive(false);
  EXPECT_FLOAT_EQ(image->Opacity(), 1);  // hidden, it rests visible
}

TEST_F(WidgetEffectsTest, CrossFadeWaitsStandStillWhilePaused) {
  tr::Object* page = nullptr;
  Page<CrossFade>(page);
  auto* text = page->AddComponent<tr::Text>();
  // The wait before the fade runs on game time: two real seconds pass here without progress. Once
  // time resumes, the full 0.5 s wait and 0.5 s fade are still to come, hence the 1.1 s below.
  tr::Time::SetTimeScale(0);
  page->SetActive(true);
  Mark();
  Until(2);
  EXPECT_FLOAT_EQ(text->Opacity(), 0);
  tr::Time::SetTimeScale(1);
  Mark();
  Until(1.1);
  EXPECT_FLOAT_EQ(text->Opacity(), 1);
}

TEST_F(WidgetEffectsTest, MoveUISlidesInAndFadesThePageEachShowing) {
  tr::Object* page = nullptr;
  auto* move = Page<MoveUI>(page);
  tr::Object* title = Widget("Title", page);
  // Distinct x and y values show which axis moves: a top widget comes in along y from 1000 and
  // keeps x at 10, a left one comes in along x from -1000.
  title->transform.SetPosition({10, 20, 0});
  tr::Object* side = Widget("Side", page);
  side->transform.SetPosition({30, 40, 0});
  move->top_UI = {title};
  move->left_UI = {side};
  // The second round would fail if the effect took an off-screen start position for the widget's
  // resting place.
  for (int showing = 0; showing < 2; ++showing) {
    page->SetActive(true);
    Mark();
    // The test adds no CanvasGroup itself; it comes with the effect.
    auto* group = page->GetComponent<tr::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha(), 0) << showing;
    EXPECT_FLOAT_EQ(title->transform.position().y, 1000) << showing;
    EXPECT_FLOAT_EQ(title->transform.position().x, 10) << showing;
    EXPECT_FLOAT_EQ(side->transform.position().x, -1000) << showing;
    // The widgets have arrived by now, while the page fade takes 3 s and is at 1.5 / 3 = 0.5.
    Until(1.5);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.02f) << showing;
    EXPECT_NEAR(title->transform.position().y, 20, 1e-3) << showing;
    EXPECT_NEAR(side->transform.position().x, 30, 1e-3) << showing;
    Until(3.1);
    EXPECT_FLOAT_EQ(group->alpha(), 1) << showing;
    if (showing == 0) {
      page->SetActive(false);
      engine.Frame(kFrame);
    }
  }
}

TEST_F(WidgetEffectsTest, MoveUIHiddenMidwayComesBackToItsPlace) {
  tr::Object* page = nullptr;
  auto* move = Page<MoveUI>(page);
  tr::Object* title = Widget("Title", page);
  title->transform.SetPosition({0, 50, 0});
  move->bottom_UI = {title};
  page->SetActive(true);
  Mark();
  Until(0.9);
  // Hiding puts the title back at 50 at once, without a frame. The next showing can then take 50
  // as its target again before jumping to -1000.
  page->SetActive(false);
  EXPECT_FLOAT_EQ(title->transform.position().y, 50);
  page->SetActive(true);
  EXPECT_FLOAT_EQ(title->transform.position().y, -1000);
  Mark();
  Until(1.6);
  EXPECT_NEAR(title->transform.position().y, 50, 1e-3);
}

TEST_F(WidgetEffectsTest, FadeInWithNoTimeHidesAtOnce) {
  tr::Object* fader = Widget("Fader");
  fader->AddComponent<tr::Image>();
  // fadeInTime is left at its default, and a single frame is enough to hide the object.
  fader->AddComponent<FadeIn>();
  engine.Frame(kFrame);
  EXPECT_FALSE(fader->activeSelf());
}

TEST_F(WidgetEffectsTest, FadeInClearsFromBlackOverItsTime) {
  tr::Object* fader = Widget("Fader");
  auto* image = fader->AddComponent<tr::Image>();
  // The object is already active when the component is added, so the time is set afterwards and
  // must be in place before the first frame.
  fader->AddComponent<FadeIn>()->fadeInTime = 1;
  engine.Frame(kFrame);
  EXPECT_EQ(image->color().r, 0);
  Mark();
  Until(0.5);
  EXPECT_NEAR(image->Opacity(), 0.5f, 0.05f);
  // Still black at half opacity: the fade changes opacity and not colour.
  EXPECT_EQ(image->color().g, 0);
  Until(1.1);
  EXPECT_FALSE(fader->activeSelf());
}

}  // namespace
