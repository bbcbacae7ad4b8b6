#include "platform/script/HeadlessSession.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "platform/audio/Audio.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/script/ScriptSession.h"
#include "platform/script/SessionHooks.h"
#include "platform/services/Services.h"
#include "platform/store/KeyValueStore.h"

namespace tr {

namespace {

int RunIn(const std::filesystem::path& dataFolder, const SessionOptions& options, const std::string& script,
          const std::function<void(SceneManager&)>& addScenes) {
  std::ofstream traceFile;
  std::ostream* sink = nullptr;
  if (!OpenTraceSink(options.tracePath, traceFile, sink)) return 2;
  KeyValueStore store((dataFolder / "progress.sqlite").string());
  Services services = MakeRecordingServices();
  std::unique_ptr<AudioBackend> audio = MakeSilentAudio();
  SessionHooks installed(services, *audio, sink);
  Engine engine;
  engine.SetStore(&store);
  PhysicsWorld physics(engine);
  if (addScenes) addScenes(engine.scenes());
  ScriptSession session(engine, options.seed);
  int code = session.Run(script, options.scriptPath);
  Trace::Shared().sink = nullptr;  // what the engine's teardown does is not part of the session
  return code;
}

}  // namespace

int RunHeadlessSession(const SessionOptions& options, const std::function<void(SceneManager&)>& addScenes) {
  std::string script;
  if (!ReadScriptFile(options.scriptPath, script)) {
    std::cerr << options.scriptPath << ": expected a readable script file, found none\n";
    return 2;
  }
  std::optional<TempDataFolder> temporary;
  std::filesystem::path dataFolder;
  try {
    if (options.dataDir) {
      dataFolder = ResolveDataFolder(options.dataDir);
    } else {
      temporary.emplace();
      dataFolder = temporary->Path();
    }
  } catch (const std::exception& error) {
    std::cerr << "data folder: " << error.what() << '\n';
    return 2;
  }
  Log::Init((dataFolder / "tether.log").string(), true);
  int code = RunIn(dataFolder, options, script, addScenes);
  Log::Init("", false);  // lets go of the log file before a temporary folder goes
  return code;
}

}  // namespace tr
