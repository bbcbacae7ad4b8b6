#pragma once
// A widget event wired, by name, to an operation of some component: what scene
// data and content builders use where code would pass a function. The
// argument is coerced to what the operation takes. An event that carries a
// value (a slider's value, a field's text) passes it to bindings whose
// argument is left empty.
#include <string>
#include <vector>

#include "platform/core/Value.h"

namespace tr {

class Component;

struct ButtonBinding {
  ButtonBinding() = default;
  ButtonBinding(Component* targetComponent, std::string operationName, Value operationArgument = Value())
      : target(targetComponent), operation(std::move(operationName)), argument(std::move(operationArgument)) {}

  Component* target = nullptr;
  std::string operation;
  Value argument;

  // Runs the operation; an unknown name or an unusable argument is logged and skipped.
  void Invoke(const Value& eventValue = Value()) const;
};

void InvokeAll(const std::vector<ButtonBinding>& bindings, const Value& eventValue = Value());

}  // namespace tr
