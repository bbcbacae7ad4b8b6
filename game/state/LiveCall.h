#pragma once
// Calls an operation of a controller the caller knows only by class name,
// on the class's live instance. The controller may not run in this scene
// (the ad director when the menu is opened on its own): a missing class,
// live instance or operation is skipped silently.
#include <string_view>

#include "platform/core/Value.h"

namespace tr {
class Component;
}

// The class-wide live reference when it is set and alive, else the only live
// component of the class in the current world (a running one wins when there
// are several); null when there is none or the class is unknown.
tr::Component* LiveInstanceOf(std::string_view className);

// Runs the operation on the live instance (or the class-wide operation).
// False when the class, its live instance or the operation does not exist;
// an argument the operation cannot take is logged and nothing runs.
bool CallIfLive(std::string_view className, std::string_view op, tr::Value arg = {});
