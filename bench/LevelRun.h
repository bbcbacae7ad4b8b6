#pragma once
// The real level scene, headless, as the menu hands it over (level, mode,
// first vehicle, help already seen), driven to its outcome by the autopilot:
// what the chain-level benchmark times. Counts the frames, the CPU time and
// the heap allocations of the drive from "GO" to the outcome.
#include <ctime>
#include <memory>

#include "bench/CountingAllocator.h"
#include "content/Scenes.h"
#include "game/level/AiManager.h"
#include "game/level/GameManager.h"
#include "game/level/PlayerManager.h"
#include "game/menus/LevelSelection.h"
#include "game/menus/Menu.h"
#include "game/menus/Upgrade.h"
#include "platform/engine/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Trace.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/Services.h"
#include "platform/store/KeyValueStore.h"
#include "platform/vehicle/AIVehicleController.h"
#include "platform/vehicle/DrivingSession.h"
#include "platform/vehicle/VehicleController.h"

namespace bench {

inline double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

struct DriveFigures {
  long frames = 0;
  double cpuSeconds = 0;
  long allocations = 0;        // all of them, at malloc level, once the drive has settled
  long bulletAllocations = 0;  // of those, Bullet's own
  long countedFrames = 0;      // the frames they were counted over
  bool completed = false;
  double SimulatedSeconds() const { return static_cast<double>(frames) / 60.0; }
};

class LevelRun {
 public:
  static constexpr double kFrame = 1.0 / 60;
  static constexpr long kSettleFrames = 180;  // the first contacts, pools and caches fill in these

  LevelRun(int level, bool withoutChain) : services_(tr::MakeRecordingServices()) {
    tr::Services::SetCurrent(&services_);
    tr::Trace::Shared().Clear();
    engine.SetStore(&store);
    store.SetString("HELP", "true");
    tr::Random::Shared().Seed(1);
    GameManager::cameFromMenu = true;
    LevelSelection::levelNumber = level;
    Menu::playWithoutChain = withoutChain;
    Upgrade::carIndex = 0;
    content::AddGameScenes(engine.scenes());
    engine.scenes().LoadSceneNow("InGame");
    engine.Frame(kFrame);
  }
  ~LevelRun() {
    engine.world().DestroyEverything();
    tr::Services::SetCurrent(nullptr);
  }
  LevelRun(const LevelRun&) = delete;
  LevelRun& operator=(const LevelRun&) = delete;

  void Frames(long count) {
    for (long i = 0; i < count; ++i) engine.Frame(kFrame);
  }

  // Dismisses the instruction panel, lets the 3-2-1 run out, then drives on the autopilot to the outcome.
  [[gnu::noinline]] DriveFigures Drive(double maxSeconds) {
    Frames(72);
    GameManager::_instance->HideInstruction_1();
    Frames(192);
    tr::VehicleController* player = PlayerManager::_instance->vehicleController;
    tr::VehicleController* ai = AiManager::_instance->vehicleController;
    auto* driver = ai->gameObject().GetComponent<tr::AIVehicleController>();
    tr::StartAutopilot(*player, std::make_shared<const tr::CoursePath>(*driver->path()),
                       GameManager::playWithoutChain ? nullptr : ai);
    DriveFigures figures;
    long mallocs = 0, bullet = 0;
    double start = ThreadCpuSeconds();
    const GameManager& level = *GameManager::_instance;
    while (!level.isLevelComplete && !level.isLevelFail && !level.isPreLevelFail &&
           figures.frames < static_cast<long>(maxSeconds * 60)) {
      if (figures.frames == kSettleFrames) {
        mallocs = AllocationCount();
        bullet = tr::PhysicsWorld::NativeAllocations();
      }
      engine.Frame(kFrame);
      ++figures.frames;
    }
    figures.cpuSeconds = ThreadCpuSeconds() - start;
    if (figures.frames > kSettleFrames) {
      figures.allocations = AllocationCount() - mallocs;
      figures.bulletAllocations = tr::PhysicsWorld::NativeAllocations() - bullet;
      figures.countedFrames = figures.frames - kSettleFrames;
    }
    figures.completed = level.isLevelComplete;
    return figures;
  }

  tr::Engine engine;
  tr::PhysicsWorld physics{engine};
  tr::KeyValueStore store{":memory:"};

 private:
  tr::Services services_;
};

}  // namespace bench
