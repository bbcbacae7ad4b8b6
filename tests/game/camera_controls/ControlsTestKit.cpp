/*
 * Sets up a running engine with the driving controls, a player car and an AI car for the tests.
 * The constructor installs the recording audio backend and the store and resets static settings,
 * Build creates the scene, and Seconds steps it frame by frame. Build has to run before Find or
 * the scene pointers are used, as they are null until then. The destructor removes the backend
 * before the recorder it points to is destroyed.
 */
#include "tests/game/camera_controls/ControlsTestKit.h"

#include "content/DrivingControls.h"
#include "game/camera_controls/DrivingSettings.h"
#include "game/camera_controls/MobileControls.h"
#include "game/camera_controls/UIInputHandler.h"
#include "game/level/GameManager.h"
#include "platform/core/Asset.h"
#include "platform/core/Trace.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/vehicle/VehicleController.h"

namespace controlstest {

void RecordingAudio::PlaySource(int source, const tr::AudioClip& clip, bool loop, float, float) {
  plays.push_back({source, clip.name, loop});
}

ControlsRig::ControlsRig() {
  tr::Audio::SetBackend(&audio);
  engine.SetStore(&store);
  tr::Trace::Shared().Clear();
  DrivingSettings::Reset();
  UIInputHandler::isDoubleCoins = false;
  GameManager::cameFromMenu = false;
}

ControlsRig::~ControlsRig() {
  tr::Trace::Shared().Clear();
  DrivingSettings::Reset();
  tr::Audio::SetBackend(nullptr);
}

void ControlsRig::Build() {
  tr::World& world = engine.world();
  world.BeginBuild();
  level = world.CreateObject("GameManager")->AddComponent<GameManager>();
  world.CreateObject("EventSystem")->AddComponent<tr::EventSystem>();
  tr::Object* canvas = world.CreateObject("Canvas");
  canvas->AddComponent<tr::Canvas>();
  controlsRoot = world.CreateObject("Controls", canvas);
  content::BuildDrivingControls(world, *controlsRoot);
  // Found on the root, so this must come after BuildDrivingControls has filled it.
  mobile = controlsRoot->GetComponent<MobileControls>();
  player = world.CreateObject("PlayerCar")->AddComponent<tr::VehicleController>();
  rival = world.CreateObject("RivalCar")->AddComponent<tr::VehicleController>();
  rival->aiDriven = true;
  world.EndBuild();
}

void ControlsRig::Seconds(double seconds) {
  // Rounds to whole frames: 0.35 s gives 21, and kFrame gives exactly 1.
  for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.Frame(kFrame);
}

tr::Object* ControlsRig::Find(const std::string& path) const { return controlsRoot->Find(path); }

}  // namespace controlstest
