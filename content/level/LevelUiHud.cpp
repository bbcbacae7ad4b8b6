// The play screen: what the player sees while driving.
#include "content/DrivingControls.h"
#include "content/WidgetKit.h"
#include "content/level/LevelUiParts.h"
#include "game/level/DravoCameraView.h"
#include "game/level/GameManager.h"
#include "game/level/RaceTracker.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace content::levelui {

namespace {

constexpr tr::Vec2 kTop{0.5f, 1};
constexpr tr::Vec2 kTopLeft{0, 1};
constexpr tr::Vec2 kTopRight{1, 1};
constexpr tr::Color kPlayerColour{0.25f, 0.75f, 1, 1};
constexpr tr::Color kRivalColour{1, 0.35f, 0.30f, 1};
constexpr tr::Color kGlow{1, 0.84f, 0.25f, 0.35f};  // the leader's row

struct TrackerRow {
  tr::Slider* slider;
  tr::Image* glow;
};

TrackerRow BuildTrackerRow(tr::World& world, tr::Object& tracker, const std::string& who, const std::string& caption,
                           float y, tr::Color colour) {
  tr::Image* glow = Panel(world, tracker, who + "Glow", At({0.5f, 0.5f}, {30, y}, {470, 36}), kGlow);
  glow->raycastTarget = false;
  Label(world, tracker, who + "Name", caption, At({0, 0.5f}, {40, y}, {80, 30}), 20, colour);
  // Without a graphic the bar cannot be grabbed: it only shows the distance left.
  tr::Object* track = Group(world, tracker, who + "Slider", At({0.5f, 0.5f}, {40, y}, {420, 26}));
  auto* slider = track->AddComponent<tr::Slider>();
  slider->normalColor = colour;
  slider->SetMaxValue(1);
  slider->SetValue(1);
  return {slider, glow};
}

// The race-progress bar and the tracker that moves it.
tr::Object* BuildRaceTracker(tr::World& world, tr::Object& hud) {
  tr::Object* tracker = &Panel(world, hud, "RaceTracker", At(kTop, {0, -165}, {560, 90}), kBackdrop)->gameObject();
  TrackerRow player = BuildTrackerRow(world, *tracker, "Player", "YOU", 20, kPlayerColour);
  TrackerRow rival = BuildTrackerRow(world, *tracker, "Ai", "RIVAL", -20, kRivalColour);
  auto* watcher = tracker->AddComponent<RaceTracker>();
  watcher->playerSlider = player.slider;
  watcher->aiSlider = rival.slider;
  watcher->playerGlowImg = player.glow;
  watcher->aiGlowImg = rival.glow;
  return tracker;
}

}  // namespace

tr::Text* BuildNameLabel(tr::World& world, tr::Object& canvas) {
  tr::Text* label = Label(world, canvas, "PlayerName", "", At({0, 0}, {0, 0}, {300, 40}), 26);
  label->raycastTarget = false;
  label->gameObject().SetActive(false);  // until the watcher has put it over the car
  return label;
}

tr::Text* BuildHud(tr::World& world, tr::Object& canvas, GameManager& level, DravoCameraView* cameraView) {
  tr::Object* hud = Group(world, canvas, "Hud", Fill());
  tr::Image* clock = Panel(world, *hud, "TimerPanel", At(kTop, {0, -45}, {200, 70}), kCard);
  tr::Text* timer = Label(world, clock->gameObject(), "Timer", "", Fill(), 40);
  level.outOfTimeTxt = Label(world, *hud, "OutOfTimeTxt", "Hurry up! Time is running out!",
                             At(kTop, {0, -105}, {640, 44}), 28, tr::Color::Red());
  tr::Image* purse = Panel(world, *hud, "CoinPanel", At(kTopRight, {-130, -45}, {220, 60}), kCard);
  Panel(world, purse->gameObject(), "CoinIcon", At({0, 0.5f}, {30, 0}, {36, 36}), kAccent);
  level.totalCoins = Label(world, purse->gameObject(), "Coins", "0", At({0.5f, 0.5f}, {20, 0}, {150, 50}), 30);
  MakeButton(world, *hud, "PauseButton", "II", At(kTopLeft, {60, -50}, {90, 70}), {{&level, "PauseClick"}});
  if (cameraView) {
    MakeButton(world, *hud, "CameraButton", "CAM", At(kTopLeft, {165, -50}, {100, 70}),
               {{cameraView, "CameraChange"}});
  }
  level.raceTracker = BuildRaceTracker(world, *hud);
  level.controls = Group(world, canvas, "Controls", Fill());
  BuildDrivingControls(world, *level.controls);
  return timer;
}

}  // namespace content::levelui
