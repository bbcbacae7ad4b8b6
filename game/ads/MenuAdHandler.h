#pragma once
// The menu advert shown once after loading: a tap opens its link, counts
// the click and closes it; the close button only closes it.
#include "platform/core/Component.h"

class MenuAdHandler : public tr::Component {
  TR_COMPONENT(MenuAdHandler)

 public:
  static MenuAdHandler* _instance;

  void MenuAdImageClick();
  void CloseMenuAd();

  void Awake() override;
};
