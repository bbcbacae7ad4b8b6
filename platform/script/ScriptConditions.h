#pragma once
// Conditions shared by `expect` and `wait until`: a registered condition
// word (scene, store, event, no-event, events, or one an extension adds),
// else a path followed by `OP VALUE [~ TOL]`, `matches "REGEX"`, `active`
// or `inactive`.
#include <memory>

#include "platform/script/ScriptCommand.h"

namespace tr {

std::unique_ptr<ScriptCondition> ParseCondition(LineReader& reader);
std::unique_ptr<ScriptCondition> ParsePathCondition(LineReader& reader);

}  // namespace tr
