/*
 * Looks a field up by class and field name at run time; a static field is answered without a live
 * instance, while any other field needs one.
 */
#include "game/level/LevelLinks.h"

#include "game/state/LiveCall.h"
#include "platform/core/Reflect.h"

namespace LevelLinks {

std::optional<tr::Value> Read(std::string_view className, std::string_view fieldName) {
  const tr::ClassInfo* type = tr::ClassRegistry::Get().Find(className);
  const tr::FieldInfo* field = type ? type->FindField(fieldName) : nullptr;
  if (!field) return std::nullopt;
  if (field->isStatic) return field->getStatic();
  tr::Component* live = LiveInstanceOf(className);
  if (!live) return std::nullopt;
  return field->get(live);
}

}  // namespace LevelLinks
