#include "tests/game/level/LevelTestKit.h"

#include <cmath>

#include "content/Scenes.h"
#include "game/level/LevelComplete.h"
#include "game/level/LevelFail.h"
#include "game/level/LevelLinks.h"
#include "game/menus/LevelSelection.h"
#include "game/menus/Menu.h"
#include "game/menus/Upgrade.h"
#include "platform/core/Register.h"
#include "platform/core/Time.h"
#include "platform/core/Trace.h"

namespace leveltest {

namespace {

// Each stand-in answers to the registered class it replaces.
template <class Fake>
class Standin : public tr::Component {
 public:
  static const tr::ClassInfo* info;
  const tr::ClassInfo& Class() const override { return *info; }
};
template <class Fake>
const tr::ClassInfo* Standin<Fake>::info = nullptr;

class FakeSavePoint : public Standin<FakeSavePoint> {
 public:
  static float timeWhenSavepointCollected;
};
float FakeSavePoint::timeWhenSavepointCollected = 0;

class FakeSavePointHandler : public Standin<FakeSavePointHandler> {
 public:
  static FakeSavePointHandler* _instance;
  tr::Object* lastSavePoint = nullptr;
  void Awake() override { _instance = this; }
};
FakeSavePointHandler* FakeSavePointHandler::_instance = nullptr;

class FakePlayerManager : public Standin<FakePlayerManager> {
 public:
  static bool isCollided;
};
bool FakePlayerManager::isCollided = false;

template <class Fake>
void RegisterIfMissing(const char* name, void (*reflect)(tr::Registrar<Fake>&)) {
  if (tr::ClassRegistry::Get().Find(name)) return;
  Fake::info = tr::BuildClassInfo<Fake>(name, &tr::Component::StaticClass, reflect);
}

}  // namespace

void EnsureSaveAndCrashClasses() {
  RegisterIfMissing<FakeSavePoint>("SavePoint", [](tr::Registrar<FakeSavePoint>& r) {
    r.StaticField("timeWhenSavepointCollected", &FakeSavePoint::timeWhenSavepointCollected);
  });
  RegisterIfMissing<FakeSavePointHandler>("SavePointHandler", [](tr::Registrar<FakeSavePointHandler>& r) {
    r.Instance(&FakeSavePointHandler::_instance);
    r.Field("lastSavePoint", &FakeSavePointHandler::lastSavePoint);
  });
  RegisterIfMissing<FakePlayerManager>("PlayerManager", [](tr::Registrar<FakePlayerManager>& r) {
    r.StaticField("isCollided", &FakePlayerManager::isCollided);
  });
}

void ResetLevelStatics() {
  GameManager::cameFromMenu = false;
  GameManager::playWithoutChain = false;
  Menu::playWithoutChain = false;
  LevelSelection::levelNumber = 1;
  Upgrade::carIndex = 0;
  LevelComplete::isLevelComplete = false;
  LevelFail::isLevelFail = false;
  LevelLinks::Write("SavePoint", "timeWhenSavepointCollected", tr::Value(0.0));
  LevelLinks::Write("PlayerManager", "isCollided", tr::Value(false));
}

LevelScene::LevelScene() {
  EnsureSaveAndCrashClasses();
  ResetLevelStatics();
  tr::Trace::Shared().Clear();
  engine.SetStore(&store);
  content::AddGameScenes(engine.scenes());
}

LevelScene::~LevelScene() {
  tr::Time::SetTimeScale(1);
  ResetLevelStatics();
}

void LevelScene::Open(int level, bool withoutChain, bool helpSeen) {
  if (helpSeen) store.SetString("HELP", "true");
  GameManager::cameFromMenu = true;
  Menu::playWithoutChain = withoutChain;
  LevelSelection::levelNumber = level;
  ASSERT_TRUE(engine.scenes().LoadSceneNow("InGame"));
  engine.Frame(kFrame);
  ASSERT_NE(GameManager::_instance, nullptr);
}

void LevelScene::Seconds(double seconds) {
  for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) engine.Frame(kFrame);
}

void LevelScene::Dismiss() {
  Seconds(1.1);
  ASSERT_TRUE(Level().instruction_1->activeInHierarchy());
  Level().HideInstruction_1();
}

tr::Object* LevelScene::CollectSavePoint(tr::Vec3 position, tr::Quat rotation, float timeLeft) {
  tr::Object* point = engine.world().CreateObject("TestSavePoint");
  point->transform.SetPositionAndRotation(position, rotation);
  if (!LevelLinks::LiveComponent("SavePointHandler")) {
    LevelLinks::AddByName(*engine.world().CreateObject("TestSavePointHandler"), "SavePointHandler");
  }
  EXPECT_TRUE(LevelLinks::Write("SavePointHandler", "lastSavePoint", tr::Value(point)));
  EXPECT_TRUE(LevelLinks::Write("SavePoint", "timeWhenSavepointCollected", tr::Value(timeLeft)));
  return point;
}

bool LevelScene::CrashLatch() const {
  std::optional<tr::Value> latch = LevelLinks::Read("PlayerManager", "isCollided");
  return latch && latch->Is<bool>() && latch->As<bool>();
}

void LevelScene::SetCrashLatch(bool value) { LevelLinks::Write("PlayerManager", "isCollided", tr::Value(value)); }

}  // namespace leveltest
