#include "content/LevelScene.h"

#include <string>
#include <vector>

#include "content/SoundTable.h"
#include "content/level/LevelCourses.h"
#include "content/level/LevelEnvironment.h"
#include "content/level/LevelUi.h"
#include "game/level/DravoCameraView.h"
#include "game/level/GameManager.h"
#include "game/level/LevelData.h"
#include "game/level/LevelLinks.h"
#include "platform/core/Asset.h"
#include "platform/core/World.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/ParticleEffect.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/vehicle/ChaseCamera.h"

namespace content {

namespace {

constexpr const char* kLevelMusic = "music_level";
// The long view looks down on the vehicles from high behind them.
constexpr tr::Vec3 kLongViewPosition{0, 9, -18};
constexpr tr::Vec3 kLongViewEuler{22, 0, 0};

tr::Object* Weather(tr::World& world, tr::Object& camera, const char* name, tr::ParticleKind kind) {
  tr::Object* weather = world.CreateObject(name, &camera);
  weather->AddComponent<tr::ParticleEffect>()->kind = kind;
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

void BuildSun(tr::World& world) {
  tr::Object* sun = world.CreateObject("Sun");
  sun->transform.SetEulerAngles({50, -30, 0});
  sun->AddComponent<tr::Light>();
}

void BuildVehiclesAndChain(tr::World& world, GameManager& level) {
  tr::Object* vehicles = world.CreateObject("Vehicles");
  level.player_Vehicle = BuildPlayerVehicles(world, *vehicles);
  level.ai_Vehicle = BuildAiVehicles(world, *vehicles);
  BuiltChain chain = BuildChain(world, *vehicles);
  level.chain = chain.root;
  level.chainJointLeft = chain.left;
  level.chainJointRight = chain.right;
}

// The AI set-up of each level goes to the AI controller, when it is built into the game.
void BuildAiController(tr::World& world, const std::vector<tr::Object*>& aiSetups) {
  tr::Component* controller = LevelLinks::AddByName(*world.CreateObject("AIController"), "AIController");
  if (!controller) return;
  tr::ValueList list;
  for (tr::Object* setup : aiSetups) list.emplace_back(setup);
  LevelLinks::SetField(*controller, "ai", tr::Value(std::move(list)));
}

void BuildLevels(tr::World& world, GameManager& level, tr::Text* timer) {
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
    BuiltCourse course = BuildLevelCourse(world, number, *root);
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
  BuildVehiclesAndChain(world, *level);
  BuildLevels(world, *level, ui.timerLabel);
}

}  // namespace content
