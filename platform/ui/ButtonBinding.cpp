/*
 * Resolves a binding's operation by name on its target's class, coerces one argument to the kind
 * that operation declares, and calls it. Problems found before the call are logged and end only
 * that binding, so the rest of the event's list still runs.
 */
#include "platform/ui/ButtonBinding.h"

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace tr {

namespace {

bool CoerceArgument(ArgKind kind, const Value& given, Value& out, std::string& error) {
  switch (kind) {
    // An operation without an argument discards whatever the event carries, so a slider can drive
    // one.
    case ArgKind::None: out = Value(); return true;
    case ArgKind::Int: break;
    case ArgKind::Float: break;
    case ArgKind::String: return CoerceValue(FieldType::Of(FieldKind::String), given, out, error);
  }
  // A toggle's state reaches number operations as 0 or 1.
  Value number = given.Is<bool>() ? Value(given.As<bool>() ? 1 : 0) : given;
  return CoerceValue(FieldType::Of(kind == ArgKind::Int ? FieldKind::Int : FieldKind::Float), number, out, error);
}

std::string Describe(const ButtonBinding& binding) {
  std::string owner = binding.target ? binding.target->gameObject().name + "." + binding.target->Class().name : "?";
  return "binding " + owner + "." + binding.operation;
}

}  // namespace

void ButtonBinding::Invoke(const Value& eventValue) const {
  if (!target || target->IsDestroyed()) {
    Log::Warn("binding to \"" + operation + "\" skipped: its target is gone");
    return;
  }
  const OpInfo* op = target->Class().FindOp(operation);
  if (!op) {
    Log::Error(Describe(*this) + ": no such operation; " + target->Class().name + " has " +
               target->Class().DescribeOps());
    return;
  }
  Value coerced;
  std::string error;
  if (!CoerceArgument(op->arg, argument.IsNull() ? eventValue : argument, coerced, error)) {
    Log::Error(Describe(*this) + ": argument " + error);
    return;
  }
  // A static operation still needs a live target, because the name is looked up on the target's
  // class.
  if (op->isStatic) {
    op->invokeStatic(coerced);
  } else {
    op->invoke(target, coerced);
  }
}

void InvokeAll(const std::vector<ButtonBinding>& bindings, const Value& eventValue) {
  // A binding may add or remove bindings of the same event: run the ones present at the start.
  std::vector<ButtonBinding> snapshot = bindings;
  // A binding removed by an earlier one still runs in this pass; an added one waits for the next
  // call.
  for (const ButtonBinding& binding : snapshot) binding.Invoke(eventValue);
}

}  // namespace tr
