#include "platform/core/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace tr::Log {
namespace {

using Level = spdlog::level::level_enum;

// Keeps a few runs' worth of history without letting a chatty session fill
// the player's disk.
constexpr std::size_t maxLogFileBytes = 5 * 1024 * 1024;
constexpr std::size_t keptLogFiles = 3;

struct LevelName {
  std::string_view name;
  Level level;
};

constexpr std::array levelNames{
    LevelName{"debug", Level::debug},  LevelName{"info", Level::info}, LevelName{"warn", Level::warn},
    LevelName{"warning", Level::warn}, LevelName{"error", Level::err}, LevelName{"off", Level::off},
};

spdlog::sink_ptr MakeConsoleSink(bool quiet) {
  auto sink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
  sink->set_pattern("%^[%l]%$ %v");
  sink->set_level(quiet ? Level::warn : Level::trace);
  return sink;
}

spdlog::sink_ptr MakeFileSink(const std::string& path) {
  auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, maxLogFileBytes, keptLogFiles);
  sink->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%t] [%l] %v");
  return sink;
}

std::shared_ptr<spdlog::logger> MakeLogger(std::vector<spdlog::sink_ptr> sinks, Level level) {
  auto logger = std::make_shared<spdlog::logger>("tether", sinks.begin(), sinks.end());
  logger->set_level(level);
  // Every line is flushed: the lines a crash eats are the ones that explain it.
  logger->flush_on(Level::trace);
  return logger;
}

struct State {
  std::mutex mutex;
  Level level = Level::info;
  std::shared_ptr<spdlog::logger> logger = MakeLogger({MakeConsoleSink(false)}, level);
};

// Never destroyed, so a static destructor or a late worker thread that logs on
// the way out still finds a working logger.
State& GetState() {
  static State* state = new State;
  return *state;
}

std::shared_ptr<spdlog::logger> CurrentLogger() {
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  return state.logger;
}

void Write(Level level, std::string_view message) {
  // The message is passed through untouched: braces in it are text, not
  // format fields.
  CurrentLogger()->log(level, spdlog::string_view_t(message.data(), message.size()));
}

std::optional<Level> ParseLevel(std::string_view name) {
  for (const LevelName& entry : levelNames) {
    if (entry.name == name) return entry.level;
  }
  return std::nullopt;
}

}  // namespace

void Init(const std::string& logFilePath, bool quietConsole) {
  std::vector<spdlog::sink_ptr> sinks{MakeConsoleSink(quietConsole)};
  std::string failure;
  if (!logFilePath.empty()) {
    try {
      sinks.push_back(MakeFileSink(logFilePath));
    } catch (const spdlog::spdlog_ex& error) {
      failure = error.what();
    }
  }
  {
    State& state = GetState();
    std::lock_guard lock(state.mutex);
    state.logger = MakeLogger(std::move(sinks), state.level);
  }
  if (!failure.empty()) {
    Error("log: cannot write '" + logFilePath + "' (" + failure + "), logging to the console only");
  }
}

void SetLevel(std::string_view level) {
  const std::optional<Level> parsed = ParseLevel(level);
  if (!parsed) {
    Warn("log: unknown level '" + std::string(level) + "', keeping the current one");
    return;
  }
  State& state = GetState();
  std::lock_guard lock(state.mutex);
  state.level = *parsed;
  state.logger->set_level(*parsed);
}

void Debug(std::string_view message) { Write(Level::debug, message); }
void Info(std::string_view message) { Write(Level::info, message); }
void Warn(std::string_view message) { Write(Level::warn, message); }
void Error(std::string_view message) { Write(Level::err, message); }

}  // namespace tr::Log
