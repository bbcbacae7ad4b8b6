#pragma once
// Turns the command line into a run: a headless session, the window, or the
// demo session when the game was built without a window.
#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct LaunchOptions {
  bool headless = false;
  std::optional<std::string> scriptPath;
  std::optional<std::string> tracePath;
  std::optional<std::string> dataDir;
  std::optional<std::string> xmlLink;  // the configuration document's address, for play in the window
  std::optional<std::uint64_t> seed;
  std::optional<std::string> screenshotPath;
  std::optional<std::string> windowSize;  // "WIDTHxHEIGHT", checked when read
  double screenshotAfter = 0;
  float renderScale = 0;  // 0: automatic
  std::optional<int> checkLevel;  // play this level headless on the autopilot and report
  bool withoutChain = false;
  int vehicle = 0;  // the garage vehicle the level check drives
  bool validate = false;  // play every level in both modes on the autopilot and report
};

int Launch(const LaunchOptions& options);

// The seed written in decimal, or nothing for a sign, a fraction or a value past 64 bits.
std::optional<std::uint64_t> ParseSeed(const std::string& text);
// "" when the times on the command line can be waited out, else what is wrong.
std::string CheckTimes(const LaunchOptions& options);

}  // namespace app
