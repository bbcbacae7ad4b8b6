#pragma once
// Sends the game's share message: the store page as the subject, and the
// game's name with an invitation and the store page as the text. The ad
// director's Share runs it; it lives on the loader's object.
#include <string>

#include "platform/core/Component.h"

class ShareApp : public tr::Component {
  TR_COMPONENT(ShareApp)

 public:
  static ShareApp* _instance;

  static std::string Message(const std::string& gameName, const std::string& gameLink);

  // True only when the platform took the message (on the desktop: it reached the clipboard).
  bool shareMe();
  void SendShareMessage() { shareMe(); }  // shareMe as buttons and scripts call it

  void Awake() override;
};
