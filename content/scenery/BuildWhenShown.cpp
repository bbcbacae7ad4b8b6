#include "content/scenery/BuildWhenShown.h"

#include <utility>

#include "platform/core/World.h"
#include "platform/graphics/Mesh.h"

namespace content {

TR_REGISTER(BuildWhenShown, tr::Component) {}

void BuildWhenShown::Awake() {
  if (!tr::Mesh::drawing || !build) return;
  auto run = std::move(build);
  build = nullptr;
  run(gameObject());
}

tr::Object& DeferredHolder(tr::World& world, tr::Object& parent, const char* name,
                           std::function<void(tr::Object& holder)> build) {
  tr::Object* holder = world.CreateObject(name, &parent);
  // The holder's pose is undone once, so what it holds stays where the course data puts it.
  holder->transform.SetPosition({});
  holder->transform.SetRotation(tr::Quat::Identity());
  holder->AddComponent<BuildWhenShown>()->build = std::move(build);
  return *holder;
}

}  // namespace content
