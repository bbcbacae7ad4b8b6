#include "game/camera_controls/UIInputHandler.h"

#include <vector>

#include "game/ads/AdScript.h"
#include "game/level/GameManager.h"
#include "game/menus/PageHandler.h"
#include "game/menus/SettingsDravo.h"
#include "game/menus/Upgrade.h"
#include "game/state/AudioClipManager.h"
#include "game/state/SoundSlots.h"
#include "platform/core/EaseSetting.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Tween.h"
#include "platform/core/World.h"
#include "platform/ui/EventSystem.h"

UIInputHandler* UIInputHandler::_instance = nullptr;
bool UIInputHandler::isDoubleCoins = false;

namespace {

constexpr float kPressScale = 0.8f;
constexpr float kPressSeconds = 0.05f;
constexpr float kReleaseDelay = 0.1f;
constexpr const char* kMenuScene = "MyMenuScene";

// Runs one operation of a screen's controller, when that screen is live.
template <class T, void (T::*Operation)()>
void OnLive() {
  if (T* live = T::_instance) (live->*Operation)();
}

// A button whose action is one operation of another screen's controller.
struct Route {
  const char* button;
  void (*action)();
};

constexpr Route kRoutes[] = {
    {"Play", OnLive<PageHandler, &PageHandler::Open_Upgrade>},
    {"BackBtn", OnLive<PageHandler, &PageHandler::Open_Upgrade>},
    {"CarSelect", OnLive<PageHandler, &PageHandler::Open_LevelSelection>},
    {"Back", OnLive<PageHandler, &PageHandler::Open_Menu>},
    {"SettingsOpen", OnLive<PageHandler, &PageHandler::Open_Settings>},
    {"SettingsClose", OnLive<PageHandler, &PageHandler::Close_Settings>},
    {"Store", OnLive<PageHandler, &PageHandler::Open_Store>},
    {"StoreClose", OnLive<PageHandler, &PageHandler::Close_Store>},
    {"PreviousCar", OnLive<Upgrade, &Upgrade::PreviousClick>},
    {"NextCar", OnLive<Upgrade, &Upgrade::NextClick>},
    {"Sound", OnLive<SettingsDravo, &SettingsDravo::CheckSound>},
    {"MoreGames", OnLive<AdScript, &AdScript::ShowMoreGames>},
    {"Rate", OnLive<AdScript, &AdScript::ShowRatePopup>},
    {"Share", OnLive<AdScript, &AdScript::Share>},
    {"WatchVideo200", OnLive<AdScript, &AdScript::ShowRewardedVideo>},
};

UIInputHandler* AnotherRunning(const UIInputHandler& leaving) {
  std::vector<tr::Component*> all;
  tr::CurrentWorld().ComponentsOfClass(UIInputHandler::StaticClass(), all, false);
  for (tr::Component* c : all) {
    if (c != &leaving && c->IsActiveAndEnabled()) return static_cast<UIInputHandler*>(c);
  }
  return nullptr;
}

}  // namespace

int UIInputHandler::EaseNumber() const { return EaseSetting::ToNumber(effectType); }

void UIInputHandler::SetEaseNumber(int value) { EaseSetting::FromNumber(effectType, value, "UIInputHandler.effectType"); }

void UIInputHandler::OnEnable() { _instance = this; }

// The screen going away hands the dispatch to one still showing, if any.
void UIInputHandler::OnDisable() {
  if (_instance != this) return;
  if (UIInputHandler* other = AnotherRunning(*this)) _instance = other;
}

// Leaving the scene inside the 2 s window would drop the reset and leave every
// later video paying double: end the window with the screen instead.
void UIInputHandler::OnDestroy() {
  if (IsInvoking("ResetDoubleCoins")) isDoubleCoins = false;
}

void UIInputHandler::StringName(std::string name) {
  buttonName = std::move(name);
  Invoke("ButtonClick", kDispatchDelay);
  tr::EventSystem* events = tr::EventSystem::current;
  pressedButton = events ? events->currentSelectedGameObject() : nullptr;
  AnimatePress();
  if (AudioClipManager* player = AudioClipManager::Instance()) player->Play(SoundSlots::kSoundClick);
}

// Down at once on real time; back up after 0.1 s of game time, so a paused
// screen keeps the button pressed until time runs again.
void UIInputHandler::AnimatePress() {
  if (!pressedButton) return;
  float z = pressedButton->transform.localScale().z;
  tr::Tweens::Scale(pressedButton, {kPressScale, kPressScale, z}, kPressSeconds)
      .SetEase(effectType)
      .SetIgnoreTimeScale();
  tr::Tweens::Scale(pressedButton, {1, 1, z}, 0).SetDelay(kReleaseDelay);
}

void UIInputHandler::ButtonClick() {
  for (const Route& route : kRoutes) {
    if (buttonName != route.button) continue;
    route.action();
    return;
  }
  if (buttonName == "CarBuy") {
    if (Upgrade::_instance) Upgrade::_instance->BuyClick(Upgrade::carIndex);
  } else if (buttonName == "2xCoins") {
    DoubleCoins();
  } else if (buttonName == "Home") {
    GoHome();
  } else {
    // "AddMoney", "Achievement", "FreeGift", "LeaderBoard", "PromoCode", "LevelFail",
    // "GShare" and "LevelComplete" are wired in the scenes but have no action either.
    tr::Log::Debug("button \"" + buttonName + "\" has no action");
  }
}

void UIInputHandler::DoubleCoins() {
  isDoubleCoins = true;
  Invoke("ResetDoubleCoins", kDoubleCoinsSeconds);
  if (AdScript* director = AdScript::_instance) director->ShowRewardedVideo();
}

void UIInputHandler::ResetDoubleCoins() { isDoubleCoins = false; }

void UIInputHandler::GoHome() const {
  if (GameManager::_instance && GameManager::_instance->loading) GameManager::_instance->loading->SetActive(true);
  if (tr::SceneManager* scenes = tr::SceneManager::Current()) scenes->LoadScene(kMenuScene);
  else tr::Log::Error("no scene manager to go home with");
}

TR_REGISTER(UIInputHandler, tr::Component) {
  r.Instance(&UIInputHandler::_instance);
  r.StaticField("isDoubleCoins", &UIInputHandler::isDoubleCoins);
  r.Field("pressedButton", &UIInputHandler::pressedButton);
  r.Property("effectType", &UIInputHandler::EaseNumber, &UIInputHandler::SetEaseNumber);
  r.Field("buttonName", &UIInputHandler::buttonName);
  r.Op("StringName", &UIInputHandler::StringName);
  r.Op("ButtonClick", &UIInputHandler::ButtonClick);
  r.Op("ResetDoubleCoins", &UIInputHandler::ResetDoubleCoins);
}
