#pragma once
// Opens the menu scene a fixed time after the loader starts, as it will once
// the configuration fetch ends at once. The advert layer takes this step over.
#include "platform/core/Component.h"

namespace content {

class LoaderBoot : public tr::Component {
  TR_COMPONENT(LoaderBoot)

 public:
  float delaySeconds = 5;
  void Start() override;
  void OpenMenu();
};

}  // namespace content
