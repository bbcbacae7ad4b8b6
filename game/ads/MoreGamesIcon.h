#pragma once
// The two more-games icons of the menu page: hidden when the document
// switches them off, showing the icon pictures downloaded by the time the
// menu loads, each opening its game's link.
#include <string>

#include "platform/core/Component.h"

namespace tr {
class Image;
}

class MoreGamesIcon : public tr::Component {
  TR_COMPONENT(MoreGamesIcon)

 public:
  static MoreGamesIcon* instance;

  tr::Image* mgIconImg_1 = nullptr;
  tr::Image* mgIconImg_2 = nullptr;
  std::string mgIconBundleId_1;
  std::string mgIconBundleId_2;

  void OnButtonClick(std::string BtnName);

  void Awake() override;
};
