#include "game/level/ChainLink.h"

#include "game/level/GameManager.h"
#include "game/level/PlayerManager.h"
#include "game/level/SceneActions.h"
#include "platform/physics/Joint.h"

bool ChainLink::isLevelFail = false;

namespace {
constexpr float kWatchDelay = 0.5f;  // the links settle onto the road first
constexpr float kPopupDelay = 2;
}  // namespace

void ChainLink::Start() {
  isLevelFail = false;
  SceneActions::SetShown(LevelFail, false);
  AllChild = gameObject().children();
  islinkedCount = static_cast<int>(AllChild.size());
  Invoke("StartChecking", kWatchDelay);
}

void ChainLink::StartChecking() { startUpdate = true; }

bool ChainLink::CarriesJoint(const tr::Object* link) {
  const tr::Joint* joint = link && !link->IsDestroyed() ? link->GetComponent<tr::Joint>() : nullptr;
  return joint && !joint->broken();
}

void ChainLink::Update() {
  if (!startUpdate) return;
  // With every joint in place the counter ends each frame at the number of links.
  for (const tr::Object* link : AllChild) {
    if (!CarriesJoint(link)) continue;
    if (checklinkCount >= islinkedCount) checklinkCount = 0;
    ++checklinkCount;
  }
  if (checklinkCount == islinkedCount || isLevelFail) return;
  GameManager* level = GameManager::_instance;
  if (!level || level->isLevelComplete) return;
  isLevelFail = true;
  // A crash being handled brings its own popup, and its continue lays the chain again: one popup, not two.
  if (PlayerManager::isCollided) return;
  level->Invoke("ShowLevelFailPopUp", kPopupDelay);
}

TR_REGISTER(ChainLink, tr::Component) {
  r.StaticField("isLevelFail", &ChainLink::isLevelFail);
  r.Field("AllChild", &ChainLink::AllChild);
  r.Field("islinkedCount", &ChainLink::islinkedCount);
  r.Field("checklinkCount", &ChainLink::checklinkCount);
  r.Field("LevelFail", &ChainLink::LevelFail);
  r.Field("startUpdate", &ChainLink::startUpdate);
  r.Op("StartChecking", &ChainLink::StartChecking);
}
