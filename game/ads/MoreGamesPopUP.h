#pragma once
// The more-games popup: springs open each time it is shown; its two entries
// open the document's links and count the click, "CloseBtn" hides it.
#include <string>

#include "platform/core/Component.h"

class MoreGamesPopUP : public tr::Component {
  TR_COMPONENT(MoreGamesPopUP)

 public:
  static constexpr float kGrowSeconds = 0.5f;

  void OnButtonClick(std::string BtnName);
  void CloseMoreGamesPopup();

  void OnEnable() override;
};
