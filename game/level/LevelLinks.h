#pragma once
// Reads a class-wide field of a level prop by its class name, for the one
// prop the player-vehicle watcher consults whose class is not in the tree
// yet (the blast barrel). An absent class or field reads as nothing.
#include <optional>
#include <string_view>

#include "platform/core/Value.h"

namespace LevelLinks {

// A class-wide field, or a field of the class's live instance.
std::optional<tr::Value> Read(std::string_view className, std::string_view fieldName);

}  // namespace LevelLinks
