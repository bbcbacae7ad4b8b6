#pragma once
// The menu scene's page handler. For now it installs the progress defaults;
// page navigation grows here.
#include "platform/core/Component.h"

class PageHandler : public tr::Component {
  TR_COMPONENT(PageHandler)

 public:
  static PageHandler* _instance;

  // Installs each progress default whose key is missing; a present key is
  // never overwritten, whatever it holds.
  static void SetStoreDefaults();

  void Awake() override;
};
