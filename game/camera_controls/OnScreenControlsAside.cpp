/*
 * Keeps one flag, aside, and applies it every frame as alpha 0 or 1 to each group in controls. A
 * frame with neither touch nor driving input leaves the flag alone, so letting go of a key does
 * not bring the buttons back.
 */
#include "game/camera_controls/OnScreenControlsAside.h"

#include <array>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/ui/CanvasGroup.h"

namespace {

constexpr std::array<tr::Key, 9> kDrivingKeys{tr::Key::Up, tr::Key::Down, tr::Key::Left, tr::Key::Right, tr::Key::W,
                                              tr::Key::A,  tr::Key::S,    tr::Key::D,    tr::Key::Space};

}  // namespace

bool OnScreenControlsAside::DrivingWithoutTouch() {
  for (tr::Key key : kDrivingKeys) {
    if (tr::Input::GetKeyDown(key)) return true;
  }
  // Each axis is tested alone and must exceed the dead zone: 0.15 on both changes nothing, 0.25 on
  // one is enough.
  return std::fabs(tr::Input::GetAxis("Horizontal")) > kStickDeadZone ||
         std::fabs(tr::Input::GetAxis("Vertical")) > kStickDeadZone;
}

bool OnScreenControlsAside::Touched() {
  return tr::Input::touchCount() > 0 || tr::Input::GetMouseButtonDown(0);
}

// A touch wins over a key in the same frame: the buttons are what the finger is after.
void OnScreenControlsAside::Update() {
  if (Touched()) aside = false;
  else if (DrivingWithoutTouch()) aside = true;
  for (tr::CanvasGroup* group : controls) group->SetAlpha(aside ? 0 : 1);
}

TR_REGISTER(OnScreenControlsAside, tr::Component) {
  r.Field("aside", &OnScreenControlsAside::aside);
}
