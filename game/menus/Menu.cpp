#include "game/menus/Menu.h"

#include "platform/core/Register.h"

Menu* Menu::_instance = nullptr;
bool Menu::playWithoutChain = false;

void Menu::Awake() { _instance = this; }

TR_REGISTER(Menu, tr::Component) {
  r.Instance(&Menu::_instance);
  r.StaticField("playWithoutChain", &Menu::playWithoutChain);
}
