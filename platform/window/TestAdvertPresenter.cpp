/*
 * Builds a canvas overlay for one advert at a time and reports through a callback whether it was
 * watched. Present puts the overlay up and notes the time; in a stepped run the timed presenter
 * then decides when it closes, while in play the close button does. Poll must keep being called:
 * the button's appearance, the countdown and the close after a click all happen there.
 */
#include "platform/window/TestAdvertPresenter.h"

#include <string>

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace tr {

namespace {

constexpr int kOverlayOrder = 1000;

const char* NetworkTitle(AdNetworkId network) {
  switch (network) {
    case AdNetworkId::AdMob: return "AdMob";
    case AdNetworkId::VideoNet: return "VideoNet";
    case AdNetworkId::IronSource: return "ironSource";
  }
  return "?";
}

RectTransform* Place(Object& widget, Vec2 anchorMin, Vec2 anchorMax, Vec2 position, Vec2 size) {
  auto* rect = widget.AddComponent<RectTransform>();
  rect->SetAnchors(anchorMin, anchorMax);
  rect->anchoredPosition = position;
  rect->sizeDelta = size;
  return rect;
}

Text* Line(World& world, Object& parent, const char* name, const std::string& text, float y, int size) {
  Object* object = world.CreateObject(name, &parent);
  Place(*object, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, y}, {1100, 80});
  auto* label = object->AddComponent<Text>();
  label->text = text;
  label->fontSize = size;
  label->alignment = TextAnchor::MiddleCenter;
  return label;
}

class TestAdvertPresenter : public AdPresenter {
 public:
  TestAdvertPresenter(bool stepped, std::function<double()> clock)
      : timed_(MakeTimedAdPresenter(clock)), stepped_(stepped), clock_(std::move(clock)) {}

  // closesEarly matters in a stepped run alone; in play the moment of the player's click decides.
  void Present(AdNetworkId network, AdPlacement placement, const std::string& placementName, bool closesEarly,
               std::function<void(bool)> closed) override {
    Build(network, placement, placementName);
    rewarded_ = placement == AdPlacement::Rewarded;
    openedAt_ = clock_();
    if (stepped_) {
      timed_->Present(network, placement, placementName, closesEarly, [this, closed](bool watched) {
        // The overlay goes before the callback runs, so a callback that presents another advert
        // doesn't have the new overlay removed.
        Remove();
        closed(watched);
      });
    } else {
      closed_ = std::move(closed);
    }
  }

  void Poll() override {
    timed_->Poll();
    if (!overlay_) return;
    double age = clock_() - openedAt_;
    if (close_ && !close_->gameObject().activeSelf() && age >= kTestAdvertCloseAfter) close_->gameObject().SetActive(true);
    if (status_ && rewarded_ && !stepped_) {
      double left = kTestAdvertRewardSeconds - age;
      // Rounds up: 4.2 s left reads 5 and 0.3 s reads 1, so the count doesn't show 0 while time
      // remains.
      status_->text = left > 0 ? "Reward in " + std::to_string(static_cast<int>(left) + 1) + " s" : "Reward earned";
    }
    if (closeRequested_) Finish();
  }

 private:
  void Build(AdNetworkId network, AdPlacement placement, const std::string& placementName) {
    Remove();
    World& world = CurrentWorld();
    overlay_ = world.CreateObject("TestAdvert");
    // Poll goes on using plain pointers into this overlay, so its objects must outlast a scene
    // change.
    world.MarkSurvivesLoad(overlay_);
    overlay_->AddComponent<Canvas>()->sortingOrder = kOverlayOrder;
    Object* backdrop = world.CreateObject("Backdrop", overlay_);
    Place(*backdrop, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    backdrop->AddComponent<Image>()->SetColor({0.05f, 0.05f, 0.08f, 0.97f});
    bool rewarded = placement == AdPlacement::Rewarded;
    Line(world, *backdrop, "Title", "TEST ADVERT", 120, 72)->SetColor({1, 0.84f, 0.25f, 1});
    Line(world, *backdrop, "Network", std::string(NetworkTitle(network)) + (rewarded ? " rewarded video" : " interstitial"),
         20, 44);
    Line(world, *backdrop, "Placement", "placement \"" + placementName + "\"", -50, 30);
    status_ = Line(world, *backdrop, "Status", "", -130, 30);
    if (stepped_) return;
    Object* button = world.CreateObject("Close", backdrop);
    Place(*button, {1, 1}, {1, 1}, {-70, -60}, {90, 90});
    button->AddComponent<Image>()->SetColor({0.95f, 0.62f, 0.12f, 1});
    close_ = button->AddComponent<Button>();
    // The click just raises a flag for Poll; calling Finish here would destroy the button while
    // its own onClick is still running.
    close_->onClick.AddListener([this] { closeRequested_ = true; });
    // Line makes its label 1100 wide, so it is cut down to the button's own size.
    Line(world, *button, "X", "X", 0, 48)->gameObject().GetComponent<RectTransform>()->sizeDelta = {90, 90};
    button->SetActive(false);
  }

  void Finish() {
    closeRequested_ = false;
    // The button appears at 3 s and the reward is due at 5: closing at 4 reports false, at 6 true.
    // An interstitial reports false however long it stayed.
    bool watched = rewarded_ && clock_() - openedAt_ >= kTestAdvertRewardSeconds;
    Remove();
    // Moved to a local first, so the callback can present another advert and fill closed_ again
    // while it runs.
    if (auto closed = std::move(closed_)) closed(watched);
  }

  // Clears all three pointers together because the button and the status line belong to the
  // overlay. Poll stops early on a null overlay_, and a repeated call destroys nothing.
  void Remove() {
    if (overlay_) CurrentWorld().Destroy(overlay_);
    overlay_ = nullptr;
    close_ = nullptr;
    status_ = nullptr;
  }

  // Declared before clock_ so that it is built from the constructor's clock before that is moved
  // away.
  std::unique_ptr<AdPresenter> timed_;
  bool stepped_;
  std::function<double()> clock_;
  Object* overlay_ = nullptr;
  Button* close_ = nullptr;
  Text* status_ = nullptr;
  bool rewarded_ = false;
  bool closeRequested_ = false;
  double openedAt_ = 0;
  std::function<void(bool)> closed_;
};

}  // namespace

std::unique_ptr<AdPresenter> MakeTestAdvertPresenter(bool stepped, std::function<double()> clock) {
  return std::make_unique<TestAdvertPresenter>(stepped, std::move(clock));
}

}  // namespace tr
