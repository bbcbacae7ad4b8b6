#pragma once
// What a widget calls when something happens to it: functions added by code,
// then the bindings by name that scene data wired up. An event with a value
// (float, bool or string) hands it to both.
//
//   slider->onValueChanged.AddListener([this](float v) { volume = v; });
//   button->onClick.bindings.push_back({menu, "StartGame"});
#include <functional>
#include <vector>

#include "platform/ui/ButtonBinding.h"

namespace tr {

template <class... Args>
class WidgetEvent {
 public:
  static_assert(sizeof...(Args) <= 1, "widget events carry at most one value");

  std::vector<std::function<void(Args...)>> listeners;
  std::vector<ButtonBinding> bindings;

  void AddListener(std::function<void(Args...)> listener) { listeners.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners.clear(); }
  size_t Count() const { return listeners.size() + bindings.size(); }

  void Invoke(Args... args) const {
    // Copies, so a listener that adds listeners does not invalidate the loop.
    auto current = listeners;
    for (const auto& listener : current) {
      if (listener) listener(args...);
    }
    InvokeAll(bindings, Value(args...));
  }
};

}  // namespace tr
