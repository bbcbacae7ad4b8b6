#pragma once
// The free-gift popup: coins for liking the maker's social page, sharing and
// subscribing to the video channel (each taken once, for good), and a
// rewarded video (any number of times). Every button calls Gifts with its
// name. The ad director opens the popup and hides it at start; the panel
// slides in only on "FreeGiftBtn".
#include <string>

#include "platform/core/Component.h"

namespace tr {
class Button;
class Text;
}  // namespace tr

class GiftHandler : public tr::Component {
  TR_COMPONENT(GiftHandler)

 public:
  static GiftHandler* _instance;
  static inline const std::string kTaken = "true";
  static constexpr float kSlideSeconds = 0.3f;

  tr::Object* popup = nullptr;  // the sliding panel
  // The three one-off offers; the first child of each is its "taken" marker.
  tr::Button* fbLike = nullptr;
  tr::Button* share = nullptr;
  tr::Button* Subscribe = nullptr;
  int fbLikeCoins = 1000;
  int fbShareCoins = 1000;
  int subscribeCoins = 1000;
  tr::Text* likeText = nullptr;
  tr::Text* shareText = nullptr;
  tr::Text* subscribeText = nullptr;
  tr::Text* videoText = nullptr;
  std::string socialPageLink = "https://www.facebook.com/TetherRushGames";
  std::string videoChannelLink = "https://www.youtube.com/@TetherRushGames";

  void Gifts(std::string name);

  void Awake() override;
  void Start() override;

 private:
  void SlideIn();
  // Stores the offer's flag and pays its coins, the first time only.
  void Take(const std::string& key, int coins);
  void RefreshButtons();
  void SetCaptions();
};
