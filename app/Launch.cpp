#include "app/Launch.h"

#include <iostream>

#include "content/Scenes.h"
#include "platform/script/HeadlessSession.h"

namespace app {

namespace {

int RunHeadless(const LaunchOptions& options) {
  if (!options.scriptPath) {
    std::cerr << "tether: --headless needs --script FILE (see docs/scripting.md)\n";
    return 2;
  }
  tr::SessionOptions session;
  session.scriptPath = *options.scriptPath;
  session.tracePath = options.tracePath;
  session.dataDir = options.dataDir;
  session.seed = options.seed;
  return tr::RunHeadlessSession(session, &content::AddGameScenes);
}

}  // namespace

int Launch(const LaunchOptions& options) {
  if (options.headless) return RunHeadless(options);
  std::cerr << "tether: this build has no window; run a scripted session with --headless --script FILE\n";
  return 2;
}

}  // namespace app
