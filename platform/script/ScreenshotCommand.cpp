// The scripted session's `screenshot FILE`: saves the frame on screen as a
// PNG. A headless session has no screen; there the line only says so in the
// log, so one script serves both ways of running, and the command exists
// whether or not the window stack is ever loaded.
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/script/LineReader.h"
#include "platform/script/ScreenCapture.h"
#include "platform/script/ScriptCommand.h"
#include "platform/script/ScriptError.h"
#include "platform/script/ScriptSession.h"
#include "platform/script/SessionHooks.h"
#include "platform/store/KeyValueStore.h"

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
    ScreenCapture* screen = ScreenCapture::Active();
    if (!screen) {
      Log::Info("screenshot " + path + ": no window in this session; skipped");
      return;
    }
    if (!screen->SaveScreen(session.world(), path)) {
      throw CheckFailure("a screenshot saved to " + path, "the file could not be written");
    }
  }
  std::string path;
};

std::unique_ptr<ScriptCommand> ParseScreenshot(LineReader& in) {
  return std::make_unique<ScreenshotCommand>(in.Name("a PNG file to save the screen to"));
}

[[maybe_unused]] const bool registered = ScriptRegistry::Get().AddCommand("screenshot", &ParseScreenshot);

}  // namespace

}  // namespace tr
