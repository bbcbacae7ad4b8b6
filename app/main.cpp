// The tether executable: the game in a window, or a scripted session with
// no window at all.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "app/Launch.h"

int main(int argc, char** argv) {
  CLI::App cli{"Tether Rush"};
  app::LaunchOptions options;
  cli.add_flag("--headless", options.headless, "Run with no window (needs --script)");
  cli.add_option("--script", options.scriptPath, "Run a scripted session");
  cli.add_option("--trace", options.tracePath, "Write the session trace here (- for standard output)");
  cli.add_option("--data-dir", options.dataDir, "Keep progress and logs in this folder");
  // Kept as text so that ParseSeed judges the whole string: "1.5" stops at the point and is
  // refused, not cut to 1. The main option and the validate subcommand's both fill this one
  // variable.
  std::optional<std::string> seedText;
  cli.add_option("--seed", seedText, "Random seed of the session (0 to 2^64-1)");
  cli.add_option("--xml-link", options.xmlLink, "Address of the configuration document (play in the window)");
  cli.add_option("--screenshot", options.screenshotPath, "Save a PNG of the window, then quit");
  cli.add_option("--after", options.screenshotAfter, "Seconds of game time before the screenshot");
  cli.add_option("--check-level", options.checkLevel, "Play level N headless on the autopilot and report the outcome");
  cli.add_option("--size", options.windowSize, "Window size as WIDTHxHEIGHT (it still shrinks to fit the screen)")
      ->check(CLI::Validator(
          [](std::string& text) {
            int w = 0, h = 0;
            char x = 0;
            // The count of three comes first, so the sizes are compared only once both were read:
            // "1280" converts one value and fails there. An empty string tells CLI11 the value is
            // accepted.
            bool ok = std::sscanf(text.c_str(), "%d%c%d", &w, &x, &h) == 3 && (x == 'x' || x == 'X') && w >= 320 &&
                      h >= 240 && w <= 7680 && h <= 4320;
            return ok ? std::string() : std::string("expected WIDTHxHEIGHT, from 320x240 to 7680x4320");
          },
          "WIDTHxHEIGHT"));
  // The range is checked only for a value that was given, so the field's default of 0, outside it,
  // still reaches the window as automatic.
  cli.add_option("--render-scale", options.renderScale,
                 "Share of each side of the window the 3-D view is drawn at, 0.25 to 1 (default: 0.5 on a "
                 "software renderer, else 1)")
      ->check(CLI::Range(0.25f, 1.0f));
  cli.add_flag("--without-chain", options.withoutChain, "With --check-level: play the level in without-chain mode");
  cli.add_option("--vehicle", options.vehicle, "With --check-level: drive this garage vehicle (0 to 29)");
  CLI::App* validate = cli.add_subcommand("validate", "Play every level in both modes on the autopilot and report each run");
  validate->add_option("--seed", seedText, "Random seed of the runs (0 to 2^64-1)");
  // CLI11 also throws for --help; exit() prints the fitting text and gives the code to return, 0
  // for help.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return cli.exit(e);
  }
  // Known only after parsing. Launch looks at this flag first, so it wins over --check-level and
  // --headless.
  options.validate = validate->parsed();
  std::string problem;
  // Without --seed the option stays empty, which Launch turns into 0 for the headless runs and
  // checks.
  if (seedText) {
    options.seed = app::ParseSeed(*seedText);
    if (!options.seed) problem = "--seed takes a whole number from 0 to 18446744073709551615, found \"" + *seedText + "\"";
  }
  // Only one problem is reported, so a bad seed hides a bad --after.
  if (problem.empty()) problem = app::CheckTimes(options);
  if (!problem.empty()) {
    std::cerr << "tether: " << problem << '\n';
    return 2;
  }
  return app::Launch(options);
}
