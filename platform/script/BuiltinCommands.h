#pragma once
// The language's own commands and conditions, registered by the registry
// itself so they exist however the engine library is linked.
#include "platform/script/ScriptCommand.h"

#include <cstdint>

namespace tr {

// One wait (`wait`, `frames`, `wait until ... within`) lasts at most a day of
// frames: anything longer is a mistyped number, not a session.
constexpr double kMaxWaitSeconds = 24 * 60 * 60;
constexpr std::int64_t kMaxWaitFrames = static_cast<std::int64_t>(kMaxWaitSeconds) * 60;

// The frames a wait of SECONDS runs; throws ScriptError outside 0..kMaxWaitSeconds.
std::int64_t WaitFrames(double seconds);

void AddSetupCommands(ScriptRegistry& registry);
void AddRunCommands(ScriptRegistry& registry);
void AddWidgetCommands(ScriptRegistry& registry);
void AddCheckCommands(ScriptRegistry& registry);
void AddTraceConditions(ScriptRegistry& registry);

}  // namespace tr
