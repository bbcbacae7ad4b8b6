#include "game/level/LevelLinks.h"

#include <string>

#include "game/state/LiveCall.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Reflect.h"

namespace LevelLinks {

namespace {

const tr::ClassInfo* FindClass(std::string_view className) { return tr::ClassRegistry::Get().Find(className); }

bool Assign(const tr::FieldInfo& field, tr::Component* owner, const tr::Value& value, std::string_view where) {
  tr::Value coerced;
  std::string error;
  if (!tr::CoerceValue(field.type, value, coerced, error)) {
    tr::Log::Warn("cannot write " + std::string(where) + ": " + error);
    return false;
  }
  if (field.isStatic) field.setStatic(coerced);
  else field.set(owner, coerced);
  return true;
}

}  // namespace

tr::Component* LiveComponent(std::string_view className) { return LiveInstanceOf(className); }

std::optional<tr::Value> Read(std::string_view className, std::string_view fieldName) {
  const tr::ClassInfo* type = FindClass(className);
  const tr::FieldInfo* field = type ? type->FindField(fieldName) : nullptr;
  if (!field) return std::nullopt;
  if (field->isStatic) return field->getStatic();
  tr::Component* live = LiveInstanceOf(className);
  if (!live) return std::nullopt;
  return field->get(live);
}

bool Write(std::string_view className, std::string_view fieldName, const tr::Value& value) {
  const tr::ClassInfo* type = FindClass(className);
  const tr::FieldInfo* field = type ? type->FindField(fieldName) : nullptr;
  if (!field) return false;
  tr::Component* live = field->isStatic ? nullptr : LiveInstanceOf(className);
  if (!field->isStatic && !live) return false;
  return Assign(*field, live, value, std::string(className) + "." + std::string(fieldName));
}

float ReadFloat(std::string_view className, std::string_view fieldName, float fallback) {
  std::optional<tr::Value> value = Read(className, fieldName);
  return value && value->IsNumber() ? static_cast<float>(value->AsNumber()) : fallback;
}

tr::Vec3 ReadVec3(std::string_view className, std::string_view fieldName, tr::Vec3 fallback) {
  std::optional<tr::Value> value = Read(className, fieldName);
  return value && value->Is<tr::Vec3>() ? value->As<tr::Vec3>() : fallback;
}

tr::Object* ReadObject(std::string_view className, std::string_view fieldName) {
  std::optional<tr::Value> value = Read(className, fieldName);
  if (!value) return nullptr;
  if (value->Is<tr::Object*>()) return value->As<tr::Object*>();
  if (value->Is<tr::Component*>()) {
    tr::Component* component = value->As<tr::Component*>();
    return component && !component->IsDestroyed() ? &component->gameObject() : nullptr;
  }
  return nullptr;
}

tr::Component* AddByName(tr::Object& object, std::string_view className) {
  const tr::ClassInfo* type = FindClass(className);
  if (!type || !type->factory) return nullptr;
  return type->factory(object);
}

bool SetField(tr::Component& component, std::string_view fieldName, const tr::Value& value) {
  const tr::FieldInfo* field = component.Class().FindField(fieldName);
  if (!field) {
    tr::Log::Warn(component.Class().name + " has no field " + std::string(fieldName));
    return false;
  }
  return Assign(*field, &component, value, component.Class().name + "." + std::string(fieldName));
}

}  // namespace LevelLinks
