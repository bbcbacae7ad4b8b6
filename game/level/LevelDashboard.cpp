/*
 * Refreshes the driving readouts every frame from the live player vehicle, chain and course.
 * Update finds the player's body through GameManager and hands it to the speed and distance parts,
 * while the tension part gathers its own data from the chain. One strain value, the larger of link
 * load and anchor gap, drives both the bar's fill and its colour. The numbers last shown, the
 * starting gap and the finish's place along the course are kept between frames.
 */
#include "game/level/LevelDashboard.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/level/GameManager.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/ChainKeeper.h"
#include "platform/physics/Joint.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/vehicle/AIVehicleController.h"
#include "platform/vehicle/VehicleController.h"

TR_REGISTER(LevelDashboard, tr::Component) {
  r.Field("speedText", &LevelDashboard::speedText);
  r.Field("speedDial", &LevelDashboard::speedDial);
  r.Field("gearText", &LevelDashboard::gearText);
  r.Field("chainPanel", &LevelDashboard::chainPanel);
  r.Field("chainBar", &LevelDashboard::chainBar);
  r.Field("chainLabel", &LevelDashboard::chainLabel);
  r.Field("distanceText", &LevelDashboard::distanceText);
  r.Field("dialTopSpeed", &LevelDashboard::dialTopSpeed);
  r.Field("warnTension", &LevelDashboard::warnTension);
  r.Field("alarmTension", &LevelDashboard::alarmTension);
}

namespace {

constexpr tr::Color kCalm{0.30f, 0.85f, 0.40f, 1};
constexpr tr::Color kWarn{1.0f, 0.72f, 0.15f, 1};
constexpr tr::Color kAlarm{1.0f, 0.18f, 0.12f, 1};
constexpr float kFlashPerSecond = 4;

std::string GearName(int gear) {
  if (gear < 0) return "R";
  if (gear == 0) return "N";
  return std::to_string(gear);
}

}  // namespace

// Each limit belongs to the band above it: with 0.6 and 0.85, a share of 0.6 is already amber and
// 0.85 already flashes.
tr::Color LevelDashboard::TensionColour(float share, float warn, float alarm, float time) {
  if (share < warn) return kCalm;
  if (share < alarm) return kWarn;
  // Bright for the first half of each cycle: time 2.1 gives 8.4, remainder 0.4, bright; time 2.2
  // gives 8.8, remainder 0.8, dark red.
  bool lit = std::fmod(time * kFlashPerSecond, 1.0f) < 0.5f;
  return lit ? kAlarm : tr::Color{0.55f, 0.08f, 0.06f, 1};
}

void LevelDashboard::Update() {
  GameManager* level = GameManager::_instance;
  tr::Object* body = level ? level->PlayerBody() : nullptr;
  // Without a player body the readouts, the chain panel included, keep their last state.
  if (!body) return;
  if (const auto* car = body->GetComponent<tr::VehicleController>()) ShowSpeed(*car);
  ShowTension(tr::Time::time());
  ShowDistance(*body);
}

void LevelDashboard::ShowSpeed(const tr::VehicleController& car) {
  int speed = static_cast<int>(std::lround(std::fabs(car.speed)));
  if (speedText && speed != shownSpeed_) speedText->text = std::to_string(speed);
  // The floor of 1 keeps a dial speed of 0 from dividing by zero.
  if (speedDial) speedDial->SetFillAmount(std::fabs(car.speed) / std::max(dialTopSpeed, 1.0f));
  shownSpeed_ = speed;
  // Rolling back faster than 1 reads as reverse whatever gear the car reports; a slower backward
  // creep keeps the reported gear.
  int gear = car.speed < -1 ? -1 : car.gear();
  if (gearText && gear != shownGear_) gearText->text = GearName(gear);
  shownGear_ = gear;
}

void LevelDashboard::FindJoints() {
  joints_.clear();
  GameManager* level = GameManager::_instance;
  if (!level || !level->chain) return;
  for (tr::Object* link : level->chain->children()) {
    if (auto* joint = link->GetComponent<tr::Joint>()) joints_.push_back(joint);
  }
}

float LevelDashboard::StretchShare(float span, float calm, float parts) {
  // Negated so that a NaN range ends here too, along with one too small to divide by. With calm 4
  // and parts 9, a span of 6.5 gives 2.5 / 5 = 0.5.
  if (!(parts - calm > 0.1f)) return 0;
  return std::clamp((span - calm) / (parts - calm), 0.0f, 1.0f);
}

float LevelDashboard::Stretch() {
  GameManager* level = GameManager::_instance;
  const auto* keeper = level && level->chain ? level->chain->GetComponent<tr::ChainKeeper>() : nullptr;
  if (!keeper || keeper->IsDestroyed() || !keeper->leftAnchor || !keeper->rightAnchor) return 0;
  // The baseline is taken once, on the first call that finds a keeper with both anchors; taken
  // again later, it would swallow the stretch it is meant to measure.
  if (!sawChain_) {
    calmSpan_ = keeper->span();
    partingSpan_ = keeper->length() + keeper->settings.slack;
    sawChain_ = true;
  }
  return StretchShare(keeper->span(), calmSpan_, partingSpan_);
}

float LevelDashboard::LinkTension() const {
  float most = 0;
  for (const tr::Joint* joint : joints_) {
    // Joints without a positive break force are passed over, which also avoids a division by zero.
    if (joint->breakForce > 0) most = std::max(most, joint->currentForce() / joint->breakForce);
  }
  return std::min(most, 1.0f);
}

void LevelDashboard::ShowTension(float time) {
  GameManager* level = GameManager::_instance;
  bool onChain = level && level->chain && level->chain->activeInHierarchy();
  if (chainPanel && chainPanel->activeSelf() != onChain) chainPanel->SetActive(onChain);
  // Past the finish the AI car stops and the chain may part: that is no news
  // to show behind the completion popup, so the bar keeps its finishing strain.
  if (!onChain || level->isLevelComplete) return;
  // A link that gives way loses its joint: the list is gathered afresh every frame.
  FindJoints();
  float share = std::max(LinkTension(), Stretch());
  tr::Color colour = TensionColour(share, warnTension, alarmTension, time);
  if (chainBar) {
    chainBar->SetFillAmount(share);
    chainBar->SetColor(colour);
  }
  if (chainLabel) chainLabel->SetColor(share >= warnTension ? colour : tr::Color::White());
}

float LevelDashboard::FinishAlong(const tr::CoursePath& path, tr::Vec3 goal) {
  // The length is compared as well as the address, so a path rebuilt in place with another length
  // is looked up again.
  if (&path != finishPath_ || path.length() != finishPathLength_ || goal != finishAt_) {
    finishPath_ = &path;
    finishPathLength_ = path.length();
    finishAt_ = goal;
    finishAlong_ = path.DistanceAlong(goal);
  }
  return finishAlong_;
}

void LevelDashboard::ShowDistance(const tr::Object& body) {
  if (!distanceText) return;
  if (!finish_) finish_ = gameObject().world().FindWithTag("LC");
  if (!finish_) return;
  GameManager* level = GameManager::_instance;
  const tr::CoursePath* path = nullptr;
  if (level && level->aiVehicle) {
    if (const auto* ai = level->aiVehicle->GetComponent<tr::AIVehicleController>()) path = ai->path();
  }
  tr::Vec3 here = body.transform.position(), goal = finish_->transform.position();
  // Measured along the course when the AI car has a path, else in a straight line: finish at 900
  // and car at 640 leaves 260. Past the finish the course difference is negative, and the next
  // line holds it at 0.
  float left = path && !path->empty() ? FinishAlong(*path, goal) - path->DistanceAlong(here) : tr::Distance(here, goal);
  int metres = std::max(0, static_cast<int>(std::lround(left)));
  if (metres != shownDistance_) distanceText->text = std::to_string(metres) + " m";
  shownDistance_ = metres;
}
