#pragma once
// The two ways a window runs the engine once everything is set up: the
// player's own frame loop (optionally ending in a screenshot) and a scripted
// session drawing each of its frames.
#include <string>

namespace tr {

class Engine;
class GameWindow;
struct WindowOptions;

int RunPlayLoop(GameWindow& window, Engine& engine, const WindowOptions& options);
int RunScriptInWindow(GameWindow& window, Engine& engine, const WindowOptions& options, const std::string& script);

}  // namespace tr
