#include "content/LevelScene.h"

#include <string>
#include <vector>

#include "content/SoundTable.h"
#include "content/level/CourseStart.h"
#include "content/level/LevelCourses.h"
#include "content/level/LevelEnvironment.h"
#include "content/level/LevelUi.h"
#include "game/level/AIController.h"
#include "game/level/DravoCameraView.h"
#include "game/level/GameManager.h"
#include "game/level/PlayerManager.h"
#include "game/level/LevelData.h"
#include "game/props/LookAt.h"
#include "platform/core/Asset.h"
#include "platform/core/World.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/MeshShapes.h"
#include "platform/graphics/ParticleEffect.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/vehicle/ChaseCamera.h"

namespace content {

namespace {

constexpr const char* kLevelMusic = "music_level";
// The long view looks down on the vehicles from high behind them.
constexpr tr::Vec3 kLongViewPosition{0, 9, -18};
constexpr tr::Vec3 kLongViewEuler{22, 0, 0};
constexpr tr::Vec3 kHoverMarkerSize{0.25f, 0.25f, 0.06f};
constexpr tr::Color kHoverMarkerColour{0.25f, 0.75f, 1, 1};

tr::Object* Weather(tr::World& world, tr::Object& camera, const char* name, tr::ParticleKind kind) {
  tr::Object* weather = world.CreateObject(name, &camera);
  weather->AddComponent<tr::ParticleEffect>()->kind = kind;
  weather->SetLayer(kOffMapLayer);  // the map looks down through the weather at the road
  weather->SetActive(false);  // the level's data switches on its own weather
  return weather;
}

// The chase camera moves the rig; the camera inside it frames the views.
DravoCameraView* BuildCameraRig(tr::World& world) {
  tr::Object* rig = world.CreateObject("CameraRig");
  rig->AddComponent<tr::ChaseCamera>();
  tr::Object* camera = world.CreateObject("MainCamera", rig);
  camera->tag = "MainCamera";
  camera->AddComponent<tr::Camera>()->usePhysicalProperties = true;  // chain mode switches it off
  auto* view = camera->AddComponent<DravoCameraView>();
  // A root of its own: its local pose is its world pose, and the view reads both.
  view->longViewPos = world.CreateObject("LongViewPos");
  view->longViewPos->transform.SetLocalPosition(kLongViewPosition);
  view->longViewPos->transform.SetLocalEulerAngles(kLongViewEuler);
  view->rainParticlesObj = Weather(world, *camera, "Rain", tr::ParticleKind::Rain);
  view->snowParticleObj = Weather(world, *camera, "Snow", tr::ParticleKind::Snow);
  view->dustParticleObj = Weather(world, *camera, "Dust", tr::ParticleKind::Dust);
  return view;
}

// A small beacon over the player's car, turned to the camera: which car is yours at a glance.
void BuildHoverMarker(tr::World& world, tr::Object& camera) {
  tr::Object* marker = world.CreateObject("HoverMarker");
  marker->AddComponent<LookAt>()->target = &camera;
  tr::Object* look = world.CreateObject("Beacon", marker);
  look->SetLayer(kOffMapLayer);  // the map marks the player's car with its arrow
  look->transform.SetLocalScale(kHoverMarkerSize);
  look->transform.SetLocalEulerAngles({0, 0, 45});
  look->AddComponent<tr::MeshRenderer>(&tr::UnitBox(), &tr::Material::Colored(kHoverMarkerColour));
}

void BuildSun(tr::World& world) {
  tr::Object* sun = world.CreateObject("Sun");
  sun->transform.SetEulerAngles({50, -30, 0});
  sun->AddComponent<tr::Light>();
}

void BuildVehiclesAndChain(tr::World& world, GameManager& level, tr::Text* nameLabel, const MapIcons& icons) {
  tr::Object* vehicles = world.CreateObject("Vehicles");
  level.player_Vehicle = BuildPlayerVehicles(world, *vehicles);
  for (tr::Object* holder : level.player_Vehicle) {
    tr::Object* body = holder ? holder->Child(0) : nullptr;
    if (auto* watcher = body ? body->GetComponent<PlayerManager>() : nullptr) watcher->myName = nameLabel;
  }
  level.ai_Vehicle = BuildAiVehicles(world, *vehicles);
  for (tr::Object* ai : level.ai_Vehicle) ShowOnMinimap(*ai, icons.aiCar);
  BuiltChain chain = BuildChain(world, *vehicles);
  level.chain = chain.root;
  level.chainJointLeft = chain.left;
  level.chainJointRight = chain.right;
}

// The AI set-up of each level goes to the AI controller.
void BuildAiController(tr::World& world, const std::vector<tr::Object*>& aiSetups) {
  world.CreateObject("AIController")->AddComponent<AIController>()->ai = aiSetups;
}

void BuildLevels(tr::World& world, GameManager& level, tr::Text* timer, const MapIcons& icons) {
  StartLine start;
  if (const tr::Object* anchor = level.chainJointLeft) {
    start = {anchor->transform.position(), anchor->transform.rotation()};
  }
  tr::Object* levelsRoot = world.CreateObject("Levels");
  std::vector<tr::Object*> aiSetups;
  for (int number = 1; number <= kLevelCount; ++number) {
    tr::Object* root = world.CreateObject("Level" + std::to_string(number), levelsRoot);
    root->SetActive(false);  // the level controller activates the chosen one
    auto* data = root->AddComponent<LevelData>();
    data->timeToReachText = timer;
    ApplyLevelEnvironment(world, number, *root, *data, start);
    BuiltCourse course = BuildLevelCourseOnActivation(world, number, *root, &icons);
    data->timeToReach = course.allowanceSeconds;
    aiSetups.push_back(course.aiSetup);
    level.levels.push_back(root);
    level.levelReward.push_back(LevelEnvironmentTable()[number - 1].reward);
  }
  BuildAiController(world, aiSetups);
}

}  // namespace

void BuildLevelScene(tr::World& world) {
  tr::RenderSettings::Reset();
  AddSoundPlayer(*world.CreateObject("SoundManager"), kLevelMusic);
  BuildSun(world);
  auto* level = world.CreateObject("GameManager")->AddComponent<GameManager>();
  level->playBgSound = tr::AssetLibrary::Get().Clip(kLevelMusic);
  DravoCameraView* cameraView = BuildCameraRig(world);
  LevelUi ui = BuildLevelUi(world, *level, cameraView);
  BuildOrbitCamera(world);
  BuildHoverMarker(world, cameraView->gameObject());
  BuildVehiclesAndChain(world, *level, ui.nameLabel, ui.mapIcons);
  BuildLevels(world, *level, ui.timerLabel, ui.mapIcons);
}

}  // namespace content
