#pragma once
// The rate prompt: the player lights one to five stars; up to three offers
// only "continue", four or more offers the store's rate page. Rating opens
// the store page through the ad director and marks the game rated for good.
// The director opens it (while not rated and online) and hides it at start.
#include <vector>

#include "platform/core/Component.h"

namespace tr {
class Image;
class Text;
}  // namespace tr

class RatePopUp : public tr::Component {
  TR_COMPONENT(RatePopUp)

 public:
  // From this many stars on, the rate button replaces the continue button.
  static constexpr int kHighRating = 4;

  tr::Image* Bg = nullptr;                 // full-screen dimming background
  tr::Object* popup = nullptr;             // the panel that animates in and out
  tr::Text* rateDescription = nullptr;     // body text, from the configuration
  std::vector<tr::Object*> stars;          // the lit-star images, in order
  tr::Object* tapToContinueBtn = nullptr;  // shown after a low rating
  tr::Object* rateBtn = nullptr;           // shown after a high rating

  // `index` counts from 1; one past the stars lights them all (logged).
  void StarClicked(int index);
  void RateYes();
  void RateClose();
  void HideSelf();  // the end of RateClose, called by name

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};
