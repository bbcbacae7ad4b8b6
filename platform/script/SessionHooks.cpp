/*
 * Prepares the surroundings of a session and takes them down again. The protected paths feed the
 * output check, which runs before the trace file is opened; the sink that results is handed to the
 * hooks and flushed at the end. The hooks are raw pointers in process-wide slots, so one session
 * holds them at a time, and the services, audio backend and trace stream must outlive the
 * SessionHooks object.
 */
#include "platform/script/SessionHooks.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/audio/Audio.h"
#include "platform/core/DataFolder.h"
#include "platform/core/Trace.h"
#include "platform/services/Services.h"
#include "platform/store/KeyValueStore.h"

namespace tr {

namespace fs = std::filesystem;

bool ReadScriptFile(const std::string& path, std::string& text) {
  std::error_code error;
  // Checked apart from the open because on some platforms a folder opens like a file and only
  // fails when read.
  if (fs::is_directory(path, error)) {
    std::cerr << path << ": expected a script file, found a folder\n";
    return false;
  }
  std::ifstream file(path, std::ios::binary);
  std::ostringstream content;
  if (file) content << file.rdbuf();
  if (!file || file.bad() || !content) {
    std::cerr << path << ": expected a readable script file, found none\n";
    return false;
  }
  text = content.str();
  return true;
}

std::vector<fs::path> ProtectedFiles(const fs::path& dataFolder, const std::optional<std::string>& scriptPath) {
  std::vector<fs::path> files;
  // The empty suffix yields the store file itself; the other three yield the journals that SQLite
  // keeps beside a database under the same name.
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) files.push_back(dataFolder / (std::string(kStoreFileName) + suffix));
  files.push_back(dataFolder / kFolderLockName);
  files.push_back(dataFolder / kLogFileName);
  if (scriptPath) files.emplace_back(*scriptPath);
  return files;
}

std::string RefuseOutputPath(const std::string& path, const std::vector<fs::path>& protectedFiles) {
  std::error_code error;
  // Resolves "..", links and relative paths so that two spellings compare equal; the weak form is
  // needed because the output file may not exist yet.
  const fs::path wanted = fs::weakly_canonical(fs::absolute(path, error), error);
  for (const fs::path& file : protectedFiles) {
    std::error_code fileError;
    const fs::path guarded = fs::weakly_canonical(fs::absolute(file, fileError), fileError);
    // A second name for the same file (a hard link) counts as the file.
    bool same = wanted == guarded || (fs::exists(wanted, fileError) && fs::exists(guarded, fileError) &&
                                      fs::equivalent(wanted, guarded, fileError));
    if (same) return "refusing to write output over " + guarded.string() + " (the store, its journals, the log or the script)";
  }
  return "";
}

bool OpenTraceSink(const std::optional<std::string>& path, std::ofstream& file, std::ostream*& sink,
                   const std::vector<fs::path>& protectedFiles) {
  // A null sink means no trace was asked for, and CloseTraceSink counts that as success.
  sink = nullptr;
  if (!path) return true;
  if (*path == "-") {
    sink = &std::cout;
    return true;
  }
  if (std::string why = RefuseOutputPath(*path, protectedFiles); !why.empty()) {
    std::cerr << *path << ": " << why << '\n';
    return false;
  }
  file.open(*path, std::ios::binary | std::ios::trunc);
  if (!file) {
    std::cerr << *path << ": cannot write the trace there\n";
    return false;
  }
  sink = &file;
  return true;
}

bool CloseTraceSink(const std::optional<std::string>& path, std::ostream* sink) {
  if (!sink) return true;
  sink->flush();
  // Stream error bits stay set, so this also catches a write that failed long before the flush.
  if (*sink) return true;
  std::cerr << *path << ": the trace could not be written in full (the device is full or refused it)\n";
  return false;
}

void AnnounceReadOnlyStore(const KeyValueStore& store, Services& services) {
  if (store.ReadOnly() && services.toast) services.toast->ShowToast(kReadOnlyProgressText);
}

SessionHooks::SessionHooks(Services& services, AudioBackend& audio, std::ostream* traceSink) {
  Services::SetCurrent(&services);
  Audio::SetBackend(&audio);
  AudioListener::Reset();
  // Cleared before the sink is attached, so the new session's trace starts without events from an
  // earlier one.
  Trace::Shared().Clear();
  Trace::Shared().sink = traceSink;
}

SessionHooks::~SessionHooks() {
  Trace::Shared().sink = nullptr;
  Audio::SetBackend(nullptr);
  Services::SetCurrent(nullptr);
}

}  // namespace tr
