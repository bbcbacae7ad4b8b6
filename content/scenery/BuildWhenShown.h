#pragma once
// Defers building something drawn-only until its holder is first shown: the
// level scene holds every level and plays one, so each level's scenery is
// made when that level is chosen. Skipped when nothing draws (headless).
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Register.h"

namespace content {

class BuildWhenShown : public tr::Component {
  TR_COMPONENT(BuildWhenShown)

 public:
  std::function<void(tr::Object& holder)> build;

  void Awake() override;
};

// A holder below `parent` at the world's origin that runs `build` when first shown.
tr::Object& DeferredHolder(tr::World& world, tr::Object& parent, const char* name,
                           std::function<void(tr::Object& holder)> build);

}  // namespace content
