/*
 * Finds a component by class name and runs a named operation on it, so callers need no
 * compile-time link to the class. CallIfLive looks up the class and operation first, then the
 * target, then converts the argument, and invokes only when all of these succeed. LiveInstanceOf
 * supplies the target, asking the class's own live reference before it searches the current world.
 */
#include "game/state/LiveCall.h"

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Reflect.h"
#include "platform/core/World.h"

namespace {

bool Alive(const tr::Component* component) { return component && !component->IsDestroyed(); }

tr::Component* OnlyOne(const std::vector<tr::Component*>& found) {
  return found.size() == 1 ? found.front() : nullptr;
}

tr::Component* SceneInstanceOf(const tr::ClassInfo& type) {
  std::vector<tr::Component*> all;
  tr::CurrentWorld().ComponentsOfClass(type, all, true);
  // A sole component is returned even when it is inactive or disabled; the running test below only
  // decides between several.
  if (all.size() <= 1) return OnlyOne(all);
  std::vector<tr::Component*> running;
  for (tr::Component* c : all) {
    if (c->IsActiveAndEnabled()) running.push_back(c);
  }
  // Exactly one running component must remain. With three found and two of them enabled the choice
  // is ambiguous, so it warns and gives null.
  if (tr::Component* one = OnlyOne(running)) return one;
  tr::Log::Warn(std::to_string(all.size()) + " live " + type.name + " components and none is the class's own; skipping");
  return nullptr;
}

// Numbers reach operations the way widget events hand them over: an int
// operation takes a whole number, a float one any number.
bool Convert(tr::ArgKind kind, const tr::Value& given, tr::Value& out, std::string& error) {
  switch (kind) {
    case tr::ArgKind::None: out = tr::Value(); return true;
    case tr::ArgKind::Int: return tr::CoerceValue(tr::FieldType::Of(tr::FieldKind::Int), given, out, error);
    case tr::ArgKind::Float: return tr::CoerceValue(tr::FieldType::Of(tr::FieldKind::Float), given, out, error);
    case tr::ArgKind::String: return tr::CoerceValue(tr::FieldType::Of(tr::FieldKind::String), given, out, error);
  }
  return false;
}

}  // namespace

tr::Component* LiveInstanceOf(std::string_view className) {
  const tr::ClassInfo* type = tr::ClassRegistry::Get().Find(className);
  if (!type) return nullptr;
  if (type->getLive) {
    if (tr::Component* live = type->getLive(); Alive(live)) return live;
  }
  return SceneInstanceOf(*type);
}

bool CallIfLive(std::string_view className, std::string_view op, tr::Value arg) {
  const tr::ClassInfo* type = tr::ClassRegistry::Get().Find(className);
  const tr::OpInfo* info = type ? type->FindOp(op) : nullptr;
  if (!info) return false;
  // The target is settled before the argument is converted, so a call with no live instance
  // returns without a complaint about its argument. Class-wide operations skip the search
  // altogether.
  tr::Component* target = info->isStatic ? nullptr : LiveInstanceOf(className);
  if (!info->isStatic && !target) return false;
  tr::Value converted;
  std::string error;
  if (!Convert(info->arg, arg, converted, error)) {
    tr::Log::Warn(std::string(className) + "." + std::string(op) + " not called: " + error);
    return false;
  }
  if (info->isStatic) info->invokeStatic(converted);
  else info->invoke(target, converted);
  return true;
}
