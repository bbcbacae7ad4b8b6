#pragma once

#include <string>
#include <string_view>

// The game's log. Callers build the message themselves (std::format or
// concatenation) so nothing here drags a formatting library into their
// headers. Every function may be called from any thread.
namespace tr::Log {

// Sends the log to `logFilePath` (empty: console only) as well as to stderr.
// stdout is never used: it belongs to the game's own output, such as traces.
// With `quietConsole` the console only shows warnings and errors while the
// file still gets everything at the current level. Until Init is called,
// everything goes to stderr.
void Init(const std::string& logFilePath, bool quietConsole);

// "debug", "info", "warn" (or "warning"), "error" or "off". An unknown name
// keeps the current level and says so, rather than silencing the log.
void SetLevel(std::string_view level);

void Debug(std::string_view message);
void Info(std::string_view message);
void Warn(std::string_view message);
void Error(std::string_view message);

}  // namespace tr::Log
