/*
 * Builds the touch driving controls under one root object: steering, pedals, gear slider and a
 * settings popup. BuildDrivingControls is the entry point. It adds a MobileControls component to
 * the root, and the builders store the widgets they create in its fields, which makes that
 * component the shared record of the layout. The popup's ControlsSetting gets a pointer to the
 * same component. StepAsideForKeys has to run last because it reads the widgets back out of those
 * fields.
 */
#include "content/DrivingControls.h"

#include <string>

#include "content/WidgetKit.h"
#include "game/camera_controls/AutoSwitchControls.h"
#include "game/camera_controls/ButtonAnimation.h"
#include "game/camera_controls/ControllsSound.h"
#include "game/camera_controls/ControlsSetting.h"
#include "game/camera_controls/DrivingButton.h"
#include "game/camera_controls/GearSelector.h"
#include "game/camera_controls/KeyboardDriving.h"
#include "game/camera_controls/MobileControls.h"
#include "game/camera_controls/OnScreenControlsAside.h"
#include "game/camera_controls/SteeringWheel.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Asset.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace content {

namespace {

using namespace levelui;

// Offsets count from the anchored corner, so widgets at the bottom right need a negative x to stay
// on screen: the gas pedal's {-110, 140} goes left and up.
constexpr tr::Vec2 kBottomLeft{0, 0};
constexpr tr::Vec2 kBottomRight{1, 0};
constexpr tr::Color kPedal{0.20f, 0.22f, 0.28f, 0.85f};
constexpr tr::Color kGas{0.20f, 0.62f, 0.30f, 0.9f};
constexpr tr::Color kBrake{0.75f, 0.22f, 0.20f, 0.9f};
constexpr const char* kPedalClip = "pedal";

// A held button: down while a finger is on it.
DrivingButton* HeldButton(tr::World& world, tr::Object& parent, const char* name, const char* caption,
                          const Place& place, tr::Color color) {
  // The panel's own object carries the DrivingButton and the caption is its child, so callers can
  // reach the whole widget through the returned component's gameObject().
  tr::Image* face = Panel(world, parent, name, place, color);
  Label(world, face->gameObject(), "Caption", caption, Fill(), 26);
  return face->gameObject().AddComponent<DrivingButton>();
}

// A pedal also shrinks while held and sounds.
DrivingButton* Pedal(tr::World& world, tr::Object& parent, const char* name, const char* caption,
                     const Place& place, tr::Color color) {
  // Everything below is added to the object HeldButton made, so the press, the animation and the
  // sound share one widget.
  DrivingButton* pedal = HeldButton(world, parent, name, caption, place, color);
  tr::Object& object = pedal->gameObject();
  object.AddComponent<ButtonAnimation>();
  const tr::AudioClip* clip = tr::AssetLibrary::Get().Clip(kPedalClip);
  auto* source = object.AddComponent<tr::AudioSource>();
  // Without this the pedal would sound as soon as the scene starts, before anyone presses it.
  source->playOnAwake = false;
  source->clip = clip;  // the reverse loop plays what the source holds
  auto* sound = object.AddComponent<ControllsSound>();
  sound->mySound = source;
  sound->myClip = clip;
  return pedal;
}

// Track, slider and gear selector share one object. On the 300-wide track the labels sit 20, 150
// and 280 from the left edge, so first gear is at the low end, drive in the middle and reverse at
// the high end.
tr::Slider* BuildGearSlider(tr::World& world, tr::Object& controls) {
  tr::Image* track = Panel(world, controls, "GearSlider", At({0.5f, 0}, {0, 60}, {300, 44}), kPedal);
  auto* slider = track->gameObject().AddComponent<tr::Slider>();
  slider->targetGraphic = track;
  auto* selector = track->gameObject().AddComponent<GearSelector>();
  // The slider hands its value to the binding: no argument of its own.
  tr::ButtonBinding toGearbox;
  toGearbox.target = selector;
  // The operation is looked up by its text, so renaming it in GearSelector means changing it here
  // too; the compiler won't notice a mismatch.
  toGearbox.operation = "ChangeGear";
  slider->onValueChanged.bindings.push_back(std::move(toGearbox));
  Label(world, track->gameObject(), "First", "1", At({0, 0.5f}, {20, 0}, {40, 40}), 24);
  Label(world, track->gameObject(), "Drive", "D", At({0.5f, 0.5f}, {0, 0}, {40, 40}), 24);
  Label(world, track->gameObject(), "Reverse", "R", At({1, 0.5f}, {-20, 0}, {40, 40}), 24);
  return slider;
}

// The two steering groups: the steer buttons and the wheel.
void BuildSteering(tr::World& world, tr::Object& controls, MobileControls& mobile) {
  // SteerControl holds the two arrow buttons and ButtonControl holds the wheel, despite its name.
  // Both groups use the bottom left corner and would overlap, so the wheel's group is switched off
  // once it is built.
  mobile.SteerControl = Group(world, controls, "SteerControl", Fill());
  mobile.leftButton = HeldButton(world, *mobile.SteerControl, "Left", "<", At(kBottomLeft, {100, 110}, {140, 140}), kPedal);
  mobile.rightButton = HeldButton(world, *mobile.SteerControl, "Right", ">", At(kBottomLeft, {260, 110}, {140, 140}), kPedal);
  mobile.ButtonControl = Group(world, controls, "ButtonControl", Fill());
  tr::Image* wheel = Panel(world, *mobile.ButtonControl, "SteeringWheel", At(kBottomLeft, {180, 160}, {240, 240}), kPedal);
  Label(world, wheel->gameObject(), "Caption", "WHEEL", Fill(), 26);
  mobile.steeringWheel = wheel->gameObject().AddComponent<SteeringWheel>();
  mobile.ButtonControl->SetActive(false);
}

tr::Object* CheckMark(tr::World& world, tr::Object& option) {
  tr::Image* mark = Panel(world, option, "RightMark", At({1, 0.5f}, {-35, 0}, {44, 44}), kAccent);
  // The mark lies on top of its option button; as a raycast target it would take presses meant for
  // the option.
  mark->raycastTarget = false;
  return &mark->gameObject();
}

// Field by field: g++ 12 misreads the value's move in an emplace here as uninitialised.
void Wire(tr::Button& button, tr::Component& target, const char* operation, tr::Value argument = {}) {
  // Appends to the button's bindings, so wiring a button twice runs both operations on a click.
  // Leaving out the argument passes an empty value.
  tr::ButtonBinding binding;
  binding.target = &target;
  binding.operation = operation;
  binding.argument = std::move(argument);
  button.onClick.bindings.push_back(std::move(binding));
}

// The control-settings popup with its settings button; the wheel starts checked.
void BuildSettingsPopup(tr::World& world, tr::Object& controls, MobileControls& mobile) {
  // The button comes first, so the open popup's backdrop covers it.
  tr::Button* open = MakeButton(world, controls, "ControlsSettingButton", "CONTROLS", At({0, 1}, {315, -50}, {180, 70}), {});
  // ControlsSetting sits on the very object it opens, so the settings button calls OpenPopup while
  // that object is inactive. The button was made with no bindings because this target did not
  // exist yet, and is wired afterwards.
  tr::Object* popup = &Panel(world, controls, "ControlsSettingPopup", Fill(), kBackdrop)->gameObject();
  auto* setting = popup->AddComponent<ControlsSetting>();
  Wire(*open, *setting, "OpenPopup");
  setting->mobileControls = &mobile;
  tr::Object& card = Panel(world, *popup, "Card", At({0.5f, 0.5f}, {0, 0}, {520, 380}), kCard)->gameObject();
  Label(world, card, "Title", "CONTROLS", At({0.5f, 1}, {0, -45}, {400, 60}), 36);
  tr::Button* wheel = MakeButton(world, card, "WheelOption", "STEERING WHEEL", At({0.5f, 0.5f}, {0, 40}, {400, 70}), {});
  Wire(*wheel, *setting, "ControslType", tr::Value(0));
  tr::Button* buttons = MakeButton(world, card, "ButtonsOption", "BUTTONS", At({0.5f, 0.5f}, {0, -50}, {400, 70}), {});
  Wire(*buttons, *setting, "ControslType", tr::Value(1));
  // The order matches the arguments wired above: 0 is the wheel, 1 the buttons. Keep the two in
  // step when adding or moving an option.
  setting->rightMark = {CheckMark(world, wheel->gameObject()), CheckMark(world, buttons->gameObject())};
  setting->rightMark[1]->SetActive(false);
  MakeButton(world, card, "Close", "CLOSE", At({0.5f, 0}, {0, 55}, {200, 64}), {{setting, "ClosePopup"}});
  // Hidden only after the card is complete, so the level starts with just the settings button
  // showing.
  popup->SetActive(false);
}

// The pedals, buttons and gear slider are dereferenced while the list is being made, so they must
// already be set. The null check inside the loop can only skip a missing steering group.
void StepAsideForKeys(tr::Object& controlsRoot, const MobileControls& mobile) {
  auto* aside = controlsRoot.AddComponent<OnScreenControlsAside>();
  for (tr::Object* widget : {mobile.SteerControl, mobile.ButtonControl, &mobile.gasPedal->gameObject(),
                             &mobile.brakePedal->gameObject(), &mobile.handbrakeButton->gameObject(),
                             &mobile.boostButton->gameObject(), &mobile.gearSlider->gameObject()}) {
    if (!widget) continue;
    // An existing CanvasGroup is reused so that a widget doesn't end up with two; otherwise one is
    // added. With both steering groups present, the list gets seven entries.
    tr::CanvasGroup* group = widget->GetComponent<tr::CanvasGroup>();
    aside->controls.push_back(group ? group : widget->AddComponent<tr::CanvasGroup>());
  }
}

}  // namespace

// Call it once per root: nothing looks for controls that are already there, so a second call would
// add another full set.
void BuildDrivingControls(tr::World& world, tr::Object& controlsRoot) {
  controlsRoot.AddComponent<AutoSwitchControls>();
  controlsRoot.AddComponent<KeyboardDriving>();
  auto* mobile = controlsRoot.AddComponent<MobileControls>();
  BuildSteering(world, controlsRoot, *mobile);
  // The scene finds the gas pedal by this name to tell a press in reverse.
  mobile->gasPedal = Pedal(world, controlsRoot, "GasAccel", "GAS", At(kBottomRight, {-110, 140}, {150, 220}), kGas);
  mobile->brakePedal = Pedal(world, controlsRoot, "Brake", "BRAKE", At(kBottomRight, {-280, 110}, {150, 160}), kBrake);
  // The right-hand widgets form two columns, brake and handbrake at x -280, gas and boost at -110.
  // The columns are 170 apart and each widget is 150 wide, which leaves a gap of 20.
  mobile->handbrakeButton =
      HeldButton(world, controlsRoot, "Handbrake", "HAND", At(kBottomRight, {-280, 280}, {150, 90}), kPedal);
  mobile->boostButton = HeldButton(world, controlsRoot, "Boost", "BOOST", At(kBottomRight, {-110, 340}, {150, 90}), kPedal);
  mobile->gearSlider = BuildGearSlider(world, controlsRoot);
  BuildSettingsPopup(world, controlsRoot, *mobile);
  StepAsideForKeys(controlsRoot, *mobile);
}

}  // namespace content
