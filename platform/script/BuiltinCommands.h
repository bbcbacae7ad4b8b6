#pragma once
// The language's own commands and conditions, registered by the registry
// itself so they exist however the engine library is linked.
#include "platform/script/ScriptCommand.h"

namespace tr {

void AddSetupCommands(ScriptRegistry& registry);
void AddRunCommands(ScriptRegistry& registry);
void AddWidgetCommands(ScriptRegistry& registry);
void AddCheckCommands(ScriptRegistry& registry);
void AddTraceConditions(ScriptRegistry& registry);

}  // namespace tr
