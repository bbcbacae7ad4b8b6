#pragma once
// The named-button dispatcher of the menu and result screens: every button
// bound to StringName passes its own name; the button shrinks for a moment,
// clicks, and 0.4 s of game time later the name runs its action (a page of
// the menu, a garage step, an ad director request...). Names with no action
// do nothing after the press feedback.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Easing.h"
#include "platform/core/Register.h"

class UIInputHandler : public tr::Component {
  TR_COMPONENT(UIInputHandler)

 public:
  // The dispatcher of the screen showing now (the latest one enabled).
  static UIInputHandler* _instance;
  // True for the 2 s of game time after a "2xCoins" press: a rewarded video
  // finished then pays the level's reward again.
  static bool isDoubleCoins;

  tr::Object* pressedButton = nullptr;  // the button pressed last
  tr::Ease effectType = tr::Ease::InQuad;
  std::string buttonName;  // the name waiting for dispatch

  static constexpr float kDispatchDelay = 0.4f;
  static constexpr float kDoubleCoinsSeconds = 2;

  void StringName(std::string name);
  // Runs the action of `buttonName` (the delayed step of StringName).
  void ButtonClick();
  void ResetDoubleCoins();

  int EaseNumber() const;
  void SetEaseNumber(int value);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void AnimatePress();
  void GoHome() const;
  void DoubleCoins();
};
