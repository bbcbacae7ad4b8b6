#pragma once
// What every session (headless or in a window) sets up around its engine:
// the script text, and the process-wide hooks it installs and takes back.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace tr {

class AudioBackend;
class KeyValueStore;
struct Services;

// The player's text when the saved progress could be read but not written.
inline constexpr const char* kReadOnlyProgressText = "Saved progress is read-only: nothing new will be saved";
// Says so once, as a toast (on screen in a window, in the trace headless),
// when the store opened read-only; the store has logged it already.
void AnnounceReadOnlyStore(const KeyValueStore& store, Services& services);

// The whole file as text; false (and a line on stderr saying why) when it
// is a folder or cannot be read to its end.
bool ReadScriptFile(const std::string& path, std::string& text);

// The files a session must never write over: the store with its journals,
// the folder lock, the log and the script itself.
std::vector<std::filesystem::path> ProtectedFiles(const std::filesystem::path& dataFolder,
                                                  const std::optional<std::string>& scriptPath);
// Empty when an output may go to `path`, else why not. Checked before the
// file is opened, so a refused path is never truncated.
std::string RefuseOutputPath(const std::string& path, const std::vector<std::filesystem::path>& protectedFiles);

// Where the trace goes: nowhere without a path, standard output for "-",
// else the file at the path, opened into `file`. False (and a line on
// stderr) when that file cannot be written or names a protected file.
bool OpenTraceSink(const std::optional<std::string>& path, std::ofstream& file, std::ostream*& sink,
                   const std::vector<std::filesystem::path>& protectedFiles);
// Flushes the trace; false (and a line on stderr) when any of it was lost,
// a full disk or a device that takes nothing.
bool CloseTraceSink(const std::optional<std::string>& path, std::ostream* sink);

// Installs the session's services, audio backend and trace sink (on a fresh
// trace, at full master volume), and takes them back in reverse on the way
// out, after the engine, whose teardown may still sound, write or trace.
class SessionHooks {
 public:
  SessionHooks(Services& services, AudioBackend& audio, std::ostream* traceSink);
  ~SessionHooks();
  SessionHooks(const SessionHooks&) = delete;
  SessionHooks& operator=(const SessionHooks&) = delete;
};

}  // namespace tr
