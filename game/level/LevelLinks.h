#pragma once
// Reaches the level's other controllers by class name: the save points, the
// player-vehicle watcher, the chained AI vehicle and the menu's page handler.
// The level works whether or not those classes are built into the game; an
// absent class, field or live instance reads as nothing and is skipped.
#include <optional>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/core/Value.h"

namespace tr {
class Component;
class Object;
}  // namespace tr

namespace LevelLinks {

// The class-wide live reference when set, else the class's live component in
// the current world (see LiveInstanceOf); null when none or the class is unknown.
tr::Component* LiveComponent(std::string_view className);

// A class-wide field, or a field of the live instance.
std::optional<tr::Value> Read(std::string_view className, std::string_view fieldName);
// Converts to the field's own type first; false (nothing written) when the
// field is absent or the value cannot take its type (logged).
bool Write(std::string_view className, std::string_view fieldName, const tr::Value& value);

// Typed reads with a fallback for an absent field or a value of another kind.
float ReadFloat(std::string_view className, std::string_view fieldName, float fallback);
tr::Vec3 ReadVec3(std::string_view className, std::string_view fieldName, tr::Vec3 fallback);
// An object reference, or the object of a component reference; null when empty or absent.
tr::Object* ReadObject(std::string_view className, std::string_view fieldName);

// Adds a component of a registered class to the object; null when the class is not registered.
tr::Component* AddByName(tr::Object& object, std::string_view className);
// Sets a field of that component; false when it has no such field or the value does not fit.
bool SetField(tr::Component& component, std::string_view fieldName, const tr::Value& value);

}  // namespace LevelLinks
