/*
 * Runs one script from start to exit code. RunHeadlessSession reads the script, chooses the data
 * folder, starts the log and takes the folder's lock; RunIn then sets up trace, store, services
 * and engine, and plays the script. A script, folder, lock or trace file that cannot be had ends
 * the run with 2. Declaration order matters, since objects are destroyed in reverse and later ones
 * use earlier ones.
 */
#include "platform/script/HeadlessSession.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "platform/audio/Audio.h"
#include "platform/core/DataFiles.h"
#include "platform/core/DataFolder.h"
#include "platform/core/DataFolderLock.h"
#include "platform/core/Log.h"
#include "platform/core/Trace.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/script/ScriptSession.h"
#include "platform/script/SessionHooks.h"
#include "platform/script/SessionServices.h"
#include "platform/services/ScheduledNotifications.h"
#include "platform/services/Services.h"
#include "platform/store/KeyValueStore.h"

namespace tr {

namespace {

// A session whose progress could not all be saved did not do what it said.
int ReportUnsavedWrites(const KeyValueStore& store) {
  if (store.FailedWrites() == 0) return 0;
  std::cerr << store.Path() << ": " << store.FailedWrites() << " store write(s) could not be saved"
            << (store.ReadOnly() ? " (the saved progress is read-only)" : "") << '\n';
  return kUnsavedExitCode;
}

int RunIn(const std::filesystem::path& dataFolder, KeyValueStore::Durability durability, const SessionOptions& options,
          const std::string& script, const std::function<void(SceneManager&)>& addScenes) {
  std::ofstream traceFile;
  std::ostream* sink = nullptr;
  // Comes before the store is opened, so an unusable trace path leaves the store untouched.
  if (!OpenTraceSink(options.tracePath, traceFile, sink, ProtectedFiles(dataFolder, options.scriptPath))) return 2;
  KeyValueStore store((dataFolder / kStoreFileName).string(), durability);
  SessionHttpServer server;
  Services services = MakeSessionServices(dataFolder.string(), server);
  InstallScheduledNotifications(services, dataFolder, false);
  std::unique_ptr<AudioBackend> audio = MakeSilentAudio();
  int code = 0;
  {
    // The block ends the session, physics, engine and hooks before the trace is closed and the
    // failed writes are counted, so a failed write during teardown counts too.
    SessionHooks installed(services, *audio, sink);
    AnnounceReadOnlyStore(store, services);
    Engine engine;
    engine.SetStore(&store);
    PhysicsWorld physics(engine);
    if (addScenes) addScenes(engine.scenes());
    ScriptSession session(engine, options.seed);
    code = session.Run(script, options.scriptPath);
    Trace::Shared().sink = nullptr;  // what the engine's teardown does is not part of the session
  }
  if (!CloseTraceSink(options.tracePath, sink)) code = std::max(code, 2);
  int unsaved = ReportUnsavedWrites(store);
  // The code for unsaved writes replaces a 0 but no other result: a run with a failed check stays
  // at 1, though the unsaved writes are still reported.
  return code == 0 ? unsaved : code;
}

}  // namespace

int RunHeadlessSession(const SessionOptions& options, const std::function<void(SceneManager&)>& addScenes) {
  std::string script;
  if (!ReadScriptFile(options.scriptPath, script)) return 2;
  std::optional<TempDataFolder> temporary;
  std::optional<std::filesystem::path> dataFolder = ChooseDataFolder(options.dataDir, false, temporary);
  if (!dataFolder) return 2;
  Log::Init((*dataFolder / kLogFileName).string(), true);
  int code = 2;
  // The lock lives to the end of this if and else, so it is released before the log closes and
  // before a temporary folder is removed.
  if (DataFolderLock lock(*dataFolder, options.lockWaitSeconds); lock.Held()) {
    auto durability = temporary ? KeyValueStore::Durability::ThisRun : KeyValueStore::Durability::PowerCut;
    code = RunIn(*dataFolder, durability, options, script, addScenes);
  } else {
    std::cerr << "tether: " << lock.Problem() << '\n';
  }
  Log::Init("", false);  // lets go of the log file before a temporary folder goes
  return code;
}

}  // namespace tr
