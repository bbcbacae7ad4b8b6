// The play screen: what the player sees while driving.
#include "content/DrivingControls.h"
#include "content/WidgetKit.h"
#include "content/level/LevelUiParts.h"
#include "content/look/UiPictures.h"
#include "game/level/DravoCameraView.h"
#include "game/level/GameManager.h"
#include "game/level/LevelDashboard.h"
#include "game/level/RaceTracker.h"
#include "game/props/ParkingFiller.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace content::levelui {

namespace {

// Anchors are fractions of the parent, with y running upwards: 1 is the top edge. Places measured
// from the top therefore use negative y, such as -45 for the timer card.
constexpr tr::Vec2 kTop{0.5f, 1};
constexpr tr::Vec2 kTopLeft{0, 1};
constexpr tr::Vec2 kTopRight{1, 1};
constexpr tr::Color kPlayerColour{0.25f, 0.75f, 1, 1};
constexpr tr::Color kRivalColour{1, 0.35f, 0.30f, 1};
constexpr tr::Color kGlow{1, 0.84f, 0.25f, 0.35f};  // the leader's row
constexpr tr::Color kDialFace{0.06f, 0.08f, 0.13f, 0.85f};
// The faint unfilled part, shared by the speed dial, the chain bar and the parking ring.
constexpr tr::Color kDialTrack{1, 1, 1, 0.16f};
constexpr tr::Color kDim{0.75f, 0.78f, 0.85f, 1};

struct TrackerRow {
  tr::Slider* slider;
  tr::Image* glow;
};

// Builds one racer's row at height y from the tracker's middle. The who prefix keeps the object
// names of the two rows apart, as in PlayerSlider and AiSlider.
TrackerRow BuildTrackerRow(tr::World& world, tr::Object& tracker, const std::string& who, const std::string& caption,
                           float y, tr::Color colour) {
  // Added first, so the name and the bar draw over the glow. At 36 high, with the rows 40 apart,
  // the two glows leave a gap of 4.
  tr::Image* glow = Panel(world, tracker, who + "Glow", At({0.5f, 0.5f}, {30, y}, {470, 36}), kGlow);
  glow->raycastTarget = false;
  Label(world, tracker, who + "Name", caption, At({0, 0.5f}, {40, y}, {80, 30}), 20, colour);
  // Without a graphic the bar cannot be grabbed: it only shows the distance left.
  tr::Object* track = Group(world, tracker, who + "Slider", At({0.5f, 0.5f}, {40, y}, {420, 26}));
  auto* slider = track->AddComponent<tr::Slider>();
  slider->normalColor = colour;
  // The bar starts full, at 1 out of 1, as the whole course is still ahead.
  slider->SetMaxValue(1);
  slider->SetValue(1);
  return {slider, glow};
}

// The race-progress bar and the tracker that moves it.
tr::Object* BuildRaceTracker(tr::World& world, tr::Object& hud) {
  tr::Object* tracker = &Panel(world, hud, "RaceTracker", At(kTop, {0, -165}, {560, 90}), kBackdrop)->gameObject();
  TrackerRow player = BuildTrackerRow(world, *tracker, "Player", "YOU", 20, kPlayerColour);
  TrackerRow rival = BuildTrackerRow(world, *tracker, "Ai", "RIVAL", -20, kRivalColour);
  // The tracker needs both rows, so it is added once they exist; each racer's bar and glow must
  // come from the same row.
  auto* watcher = tracker->AddComponent<RaceTracker>();
  watcher->playerSlider = player.slider;
  watcher->aiSlider = rival.slider;
  watcher->playerGlowImg = player.glow;
  watcher->aiGlowImg = rival.glow;
  return tracker;
}

// A panel showing one of the UI pictures, tinted with the given colour. It ignores taps, so
// stacked layers do not block what is under them.
tr::Image* Picture(tr::World& world, tr::Object& parent, const std::string& name, const Place& place,
                   UiPicture picture, tr::Color colour) {
  tr::Image* image = Panel(world, parent, name, place, colour);
  image->sprite = PictureOf(picture);
  image->raycastTarget = false;
  return image;
}

// The speed dial, the gear, the chain's tension and the distance to the finish.
void BuildDashboard(tr::World& world, tr::Object& hud) {
  // Fills the screen so that the dial can hang from the top left and the cards from the top right
  // while sharing one LevelDashboard.
  tr::Object* panel = Group(world, hud, "Dashboard", Fill());
  auto* dashboard = panel->AddComponent<LevelDashboard>();
  tr::Object* dial = Group(world, *panel, "SpeedDial", At(kTopLeft, {95, -175}, {150, 150}));
  Picture(world, *dial, "DialFace", Fill(), UiPicture::Disc, kDialFace);
  Picture(world, *dial, "DialTrack", Fill(), UiPicture::Ring, kDialTrack);
  dashboard->speedDial = Picture(world, *dial, "DialNeedle", Fill(), UiPicture::Ring, kAccent);
  dashboard->speedDial->type = tr::ImageType::Filled;
  // The ring is uncovered around the full circle in proportion to the fill: 0 shows nothing, 0.5
  // would show half of it.
  dashboard->speedDial->fillMethod = tr::FillMethod::Radial360;
  dashboard->speedDial->SetFillAmount(0);
  dashboard->speedText = Label(world, *dial, "Speed", "0", At({0.5f, 0.5f}, {0, 8}, {110, 50}), 40);
  Label(world, *dial, "SpeedUnit", "km/h", At({0.5f, 0.5f}, {0, -26}, {90, 24}), 16, kDim);
  tr::Image* gearBox = Panel(world, *dial, "GearBox", At({1, 0}, {4, 14}, {44, 44}), kCard);
  gearBox->raycastTarget = false;
  dashboard->gearText = Label(world, gearBox->gameObject(), "Gear", "N", Fill(), 28, kAccent);

  tr::Image* chain = Panel(world, *panel, "ChainTension", At(kTopRight, {-130, -100}, {220, 40}), kCard);
  chain->raycastTarget = false;
  // The dashboard gets the whole card as well as the bar, so the label and the track can be hidden
  // along with it.
  dashboard->chainPanel = &chain->gameObject();
  dashboard->chainLabel = Label(world, chain->gameObject(), "ChainLabel", "CHAIN", At({0, 0.5f}, {40, 0}, {72, 30}), 18);
  Panel(world, chain->gameObject(), "ChainTrack", At({0, 0.5f}, {148, 0}, {130, 16}), kDialTrack)->raycastTarget =
      false;
  // Lies exactly over ChainTrack, with the same place and size, so the unfilled part shows the
  // track; keep the two in step.
  dashboard->chainBar = Panel(world, chain->gameObject(), "ChainBar", At({0, 0.5f}, {148, 0}, {130, 16}), kAccent);
  dashboard->chainBar->raycastTarget = false;
  dashboard->chainBar->type = tr::ImageType::Filled;
  dashboard->chainBar->SetFillAmount(0);

  tr::Image* finish = Panel(world, *panel, "FinishDistance", At(kTopRight, {-130, -146}, {220, 40}), kCard);
  finish->raycastTarget = false;
  Label(world, finish->gameObject(), "FinishLabel", "FINISH", At({0, 0.5f}, {44, 0}, {80, 30}), 18, kDim);
  dashboard->distanceText = Label(world, finish->gameObject(), "Distance", "", At({1, 0.5f}, {-66, 0}, {120, 30}), 22);
}

// The parking ring a city lay-by fills: hidden until the player passes one, it
// fills in about three seconds and hides itself.
void BuildParkingRing(tr::World& world, tr::Object& hud) {
  tr::Object* ring = Group(world, hud, "ParkingRing", At(kTopRight, {-130, -235}, {96, 96}));
  Picture(world, *ring, "ParkingFace", Fill(), UiPicture::Disc, kDialFace);
  Picture(world, *ring, "ParkingTrack", Fill(), UiPicture::Ring, kDialTrack);
  tr::Image* fill = Picture(world, *ring, "ParkingFill", Fill(), UiPicture::Ring, kPlayerColour);
  fill->type = tr::ImageType::Filled;
  fill->fillMethod = tr::FillMethod::Radial360;
  fill->SetFillAmount(0);
  Label(world, *ring, "ParkingSign", "P", Fill(), 40, kPlayerColour);
  ring->AddComponent<ParkingFiller>()->filler = fill;
  // Hidden last, after ParkingFiller has its image, so the ring is complete when it is first
  // shown.
  ring->SetActive(false);
}

}  // namespace

tr::Text* BuildNameLabel(tr::World& world, tr::Object& canvas) {
  tr::Text* label = Label(world, canvas, "PlayerName", "", At({0, 0}, {0, 0}, {300, 40}), 26);
  label->raycastTarget = false;
  label->gameObject().SetActive(false);  // until the watcher has put it over the car
  return label;
}

// Builds the HUD and, beside it, the driving controls, storing in level the warning, the coin
// label, the race tracker and the controls root. The timer label is returned instead, for
// BuildLevelUi to pass on.
tr::Text* BuildHud(tr::World& world, tr::Object& canvas, GameManager& level, DravoCameraView* cameraView) {
  tr::Object* hud = Group(world, canvas, "Hud", Fill());
  tr::Image* clock = Panel(world, *hud, "TimerPanel", At(kTop, {0, -45}, {200, 70}), kCard);
  tr::Text* timer = Label(world, clock->gameObject(), "Timer", "", Fill(), 40);
  level.outOfTimeTxt = Label(world, *hud, "OutOfTimeTxt", "Hurry up! Time is running out!",
                             At(kTop, {0, -105}, {640, 44}), 28, tr::Color::Red());
  tr::Image* purse = Panel(world, *hud, "CoinPanel", At(kTopRight, {-130, -45}, {220, 60}), kCard);
  Panel(world, purse->gameObject(), "CoinIcon", At({0, 0.5f}, {30, 0}, {36, 36}), kAccent)->sprite =
      PictureOf(UiPicture::Disc);
  level.totalCoins = Label(world, purse->gameObject(), "Coins", "0", At({0.5f, 0.5f}, {20, 0}, {150, 50}), 30);
  // Each button pairs a target with the name of the operation to call on it. The compiler does not
  // check the string, so a renamed operation must be changed here too.
  MakeButton(world, *hud, "PauseButton", "II", At(kTopLeft, {60, -50}, {90, 70}), {{&level, "PauseClick"}});
  if (cameraView) {
    MakeButton(world, *hud, "CameraButton", "CAM", At(kTopLeft, {165, -50}, {100, 70}),
               {{cameraView, "CameraChange"}});
  }
  level.raceTracker = BuildRaceTracker(world, *hud);
  BuildDashboard(world, *hud);
  BuildParkingRing(world, *hud);
  // The controls are a sibling of the Hud, not a child, so either can be switched off without the
  // other. Created later, they draw over it.
  level.controls = Group(world, canvas, "Controls", Fill());
  BuildDrivingControls(world, *level.controls);
  return timer;
}

}  // namespace content::levelui
