#pragma once
// The share prompt: sharing sends the game's share message through the ad
// director and closes at once; closing animates out. The director opens it
// (while not shared and online) and hides it at start.
#include "platform/core/Component.h"

namespace tr {
class Image;
class Text;
}  // namespace tr

class SharePopUp : public tr::Component {
  TR_COMPONENT(SharePopUp)

 public:
  tr::Image* Bg = nullptr;
  tr::Object* popup = nullptr;
  tr::Text* shareDescription = nullptr;

  void ShareYes();
  void ShareClose();
  void HideSelf();  // the end of ShareClose, called by name

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};
