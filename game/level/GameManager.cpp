#include "game/level/GameManager.h"

#include "platform/core/Register.h"

GameManager* GameManager::_instance = nullptr;
bool GameManager::playWithoutChain = false;
bool GameManager::cameFromMenu = false;

void GameManager::Awake() { _instance = this; }

TR_REGISTER(GameManager, tr::Component) {
  r.Instance(&GameManager::_instance);
  r.StaticField("playWithoutChain", &GameManager::playWithoutChain);
  r.StaticField("cameFromMenu", &GameManager::cameFromMenu);
}
