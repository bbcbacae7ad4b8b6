#pragma once
// The exit page, opened over any scene by the back key: the game stands
// still while it is up. It offers quitting, staying, rating the game, the
// maker's other games and the exit advert's link.
#include <string>

#include "platform/core/Component.h"

namespace tr {
class Image;
}

class ExitPage : public tr::Component {
  TR_COMPONENT(ExitPage)

 public:
  static ExitPage* _instance;

  // Until a downloaded advert arrives the slot holds the stand-by picture,
  // which has no pixels of its own: a caption then says what the slot opens.
  tr::Image* advertImage = nullptr;
  tr::Object* standbyCaption = nullptr;

  std::string developerPageLink = "https://play.google.com/store/apps/developer?id=Tether+Rush+Games";

  void Yes();
  void No();
  void RateUs();
  void MoreGamesLink();
  void ExitGameLink();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void ShowAdvertOrStandby() const;
};
