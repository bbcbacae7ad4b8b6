#pragma once
// What every session (headless or in a window) sets up around its engine:
// the script text, and the process-wide hooks it installs and takes back.
#include <fstream>
#include <optional>
#include <string>

namespace tr {

class AudioBackend;
struct Services;

// The whole file as text; false when it cannot be read.
bool ReadScriptFile(const std::string& path, std::string& text);

// Where the trace goes: nowhere without a path, standard output for "-",
// else the file at the path, opened into `file`. False (and a line on
// stderr) when that file cannot be written.
bool OpenTraceSink(const std::optional<std::string>& path, std::ofstream& file, std::ostream*& sink);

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
