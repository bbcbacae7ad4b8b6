#pragma once
// Entrance motion of a page: each time the page shows, its listed widgets
// slide in from off screen (from above, below, the right or the left) while
// the whole page fades in.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Easing.h"
#include "platform/core/Register.h"

namespace tr {
class CanvasGroup;
}

class MoveUI : public tr::Component {
  TR_COMPONENT(MoveUI)

 public:
  std::vector<tr::Object*> top_UI;     // slide down from world y = moveFrom
  std::vector<tr::Object*> bottom_UI;  // slide up from world y = -moveFrom
  std::vector<tr::Object*> right_UI;   // slide in from world x = moveFrom
  std::vector<tr::Object*> left_UI;    // slide in from world x = -moveFrom
  float time = 1;         // seconds of each slide
  float delay = 0.5f;     // seconds before the slides start
  float moveFrom = 1000;  // world units
  tr::Ease easeEffect = tr::Ease::InQuad;
  static constexpr float alphaDuration = 3;  // seconds of the page's fade in

  int EaseNumber() const;
  void SetEaseNumber(int value);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  struct Slide {
    tr::Object* widget;
    tr::Vec3 home;  // world position it slides back to
  };
  void SlideIn(const std::vector<tr::Object*>& widgets, int axis, float start);

  tr::CanvasGroup* group_ = nullptr;
  std::vector<Slide> slides_;
  float elapsed_ = 0;
  bool fading_ = false;
};
