// The loader's progress bar: fills on real time towards its expected end,
// holds short of full while the loader still waits, starts over on a new showing.
#include <gtest/gtest.h>

#include "game/menus/LoadingBar.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Image.h"

namespace {

constexpr double kFrame = 1.0 / 60;

class LoadingBarTest : public ::testing::Test {
 protected:
  LoadingBarTest() {
    page = engine.world().CreateObject("LoadingPage");
    page->SetActive(false);
    fill = engine.world().CreateObject("Fill", page)->AddComponent<tr::Image>();
    fill->type = tr::ImageType::Filled;
    bar = page->AddComponent<LoadingBar>();
    bar->fill = fill;
    bar->expectedSeconds = 6;
    page->SetActive(true);
  }
  void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.Frame(kFrame);
  }
  tr::Engine engine;
  tr::Object* page = nullptr;
  tr::Image* fill = nullptr;
  LoadingBar* bar = nullptr;
};

TEST_F(LoadingBarTest, FillsWithTimeAndHoldsShortOfFull) {
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0);
  Seconds(3);
  EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.02f);
  Seconds(2);
  EXPECT_GT(fill->fillAmount(), 0.8f);
  Seconds(20);  // a slow fetch: the bar waits just short of the end
  EXPECT_FLOAT_EQ(fill->fillAmount(), LoadingBar::kHoldShortOf);
}

TEST_F(LoadingBarTest, KeepsFillingUnderAPausedClockAndStartsOverWhenShownAgain) {
  tr::Time::SetTimeScale(0);
  Seconds(3);
  tr::Time::SetTimeScale(1);
  EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.02f);
  page->SetActive(false);
  page->SetActive(true);
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0);
}

}  // namespace
