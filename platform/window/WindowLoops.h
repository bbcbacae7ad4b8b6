#pragma once
// The two ways a window runs the engine once everything is set up: the
// player's own frame loop (optionally ending in a screenshot) and a scripted
// session drawing each of its frames.
#include <string>

namespace tr {

class Engine;
class GameWindow;
struct WindowOptions;

// While it lives, every scene change in the engine opens out of the replaced
// scene's last picture in the window, never out of black.
class SceneChangeCrossFade {
 public:
  SceneChangeCrossFade(GameWindow& window, Engine& engine);
  ~SceneChangeCrossFade();
  SceneChangeCrossFade(const SceneChangeCrossFade&) = delete;
  SceneChangeCrossFade& operator=(const SceneChangeCrossFade&) = delete;

 private:
  Engine& engine_;
};

int RunPlayLoop(GameWindow& window, Engine& engine, const WindowOptions& options);
int RunScriptInWindow(GameWindow& window, Engine& engine, const WindowOptions& options, const std::string& script);

}  // namespace tr
