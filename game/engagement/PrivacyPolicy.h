#pragma once
// The privacy-policy page: accepting hides it for good (`firstTime` := 1),
// leaving quits the app. It is shown when the game opens until the player
// has accepted once; the page hides itself when created after that.
#include <string>

#include "platform/core/Component.h"

class PrivacyPolicy : public tr::Component {
  TR_COMPONENT(PrivacyPolicy)

 public:
  static inline const std::string firstTime = "firstTime";  // 0 until accepted, then 1

  void CloseMe();
  void CloseApp();

  void Awake() override;
};
