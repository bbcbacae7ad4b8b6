// The scripted session's `screenshot FILE`: saves the frame on screen as a
// PNG. A headless session has no screen; there the line only says so in the
// log, so one script serves both ways of running.
#include <filesystem>

#include "platform/engine/Engine.h"
#include "platform/core/Log.h"
#include "platform/script/LineReader.h"
#include "platform/script/ScriptCommand.h"
#include "platform/script/ScriptError.h"
#include "platform/script/ScriptSession.h"
#include "platform/script/SessionHooks.h"
#include "platform/store/KeyValueStore.h"
#include "platform/window/GameWindow.h"
#include "platform/window/ScreenshotCommand.h"

namespace tr {

namespace {

class ScreenshotCommand : public ScriptCommand {
 public:
  explicit ScreenshotCommand(std::string file) : path(std::move(file)) {}
  void Run(ScriptSession& session) const override {
    const std::filesystem::path dataFolder = std::filesystem::path(Store().Path()).parent_path();
    if (std::string why = RefuseOutputPath(path, ProtectedFiles(dataFolder, session.fileName())); !why.empty()) {
      throw CheckFailure("a screenshot saved to " + path, why);
    }
    GameWindow* window = GameWindow::Active();
    if (!window) {
      Log::Info("screenshot " + path + ": no window in this session; skipped");
      return;
    }
    if (!window->Screenshot(session.world(), path)) throw CheckFailure("a screenshot saved to " + path, "the file could not be written");
    window->Present();
  }
  std::string path;
};

std::unique_ptr<ScriptCommand> ParseScreenshot(LineReader& in) {
  return std::make_unique<ScreenshotCommand>(in.Name("a PNG file to save the screen to"));
}

}  // namespace

bool AddWindowScriptCommands() {
  static const bool added = ScriptRegistry::Get().AddCommand("screenshot", &ParseScreenshot);
  return added;
}

}  // namespace tr
