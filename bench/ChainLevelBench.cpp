// What a chain level costs against what its physics costs, in one process run:
//   1. levels 1, 10 and 35 on the chain, headless on the autopilot, against
//      a raw Bullet world of the same links, speed and simulated seconds
//      (bench/RawChainWorld.h), turn by turn, as a ratio per simulated second;
//   2. the level check (tether --check-level) against the same drive run
//      through a script, as a ratio of CPU time for the same frames;
//   3. the ratio for 0 (the race without the chain), 10, 20 and 40 links;
//   4. start-up to the level's first frame and peak resident memory of a
//      headless level, each a whole tether process.
// Each figure is printed with its goal and the command that reproduces it.
// Run: build/release/bench/ChainLevelBench [rounds=3] [all|levels|check|scaling|process]
// On a busy machine, count instructions instead of time, in the drive and in
// the raw world (their ratio is the figure, free of the machine's load):
//   valgrind --tool=callgrind --toggle-collect='bench::LevelRun::Drive*'
//     build/release/bench/ChainLevelBench 1 levels
//   valgrind --tool=callgrind --toggle-collect='bench::RawChainWorld::Run*'
//     build/release/bench/ChainLevelBench 1 levels
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/LevelRun.h"
#include "bench/RawChainWorld.h"
#include "content/level/ChainRig.h"
#include "content/level/CourseCheck.h"
#include "platform/core/Log.h"
#include "platform/script/HeadlessSession.h"

namespace {

constexpr const char* kBench = "build/release/bench/ChainLevelBench";

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

void Row(const std::string& figure, const std::string& goal, const std::string& today, const std::string& command) {
  std::printf("%-46s %-9s %-22s %s\n", figure.c_str(), goal.c_str(), today.c_str(), command.c_str());
  std::fflush(stdout);
}

std::string Fixed(double value, int digits, const char* unit = "") {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f%s", digits, value, unit);
  return text;
}

struct Pairing {
  std::vector<double> ratios;  // level / raw, per simulated second, round by round
  bench::DriveFigures last;
};

// The level, then the raw world for the same simulated seconds, `rounds` times.
Pairing LevelAgainstRaw(int level, bool withoutChain, int links, int rounds) {
  Pairing pairing;
  content::SetLevelChainLinks(links > 0 ? links : 20);
  float kmh = GameManager::AiTopSpeed(withoutChain, level);
  for (int round = 0; round < rounds; ++round) {
    bench::DriveFigures drive;
    {
      bench::LevelRun run(level, withoutChain);
      drive = run.Drive(240);
    }
    double seconds = drive.SimulatedSeconds();
    bench::RawChainWorld raw(links, kmh, static_cast<float>(kmh / 3.6 * seconds + 200));
    double rawCpu = raw.Run(seconds);
    pairing.ratios.push_back(drive.cpuSeconds / rawCpu);
    pairing.last = drive;
  }
  content::SetLevelChainLinks(20);
  return pairing;
}

void ChainLevels(int rounds) {
  for (int level : {1, 10, 35}) {
    Pairing p = LevelAgainstRaw(level, false, 20, rounds);
    const bench::DriveFigures& d = p.last;
    std::string today = Fixed(Median(p.ratios), 2, "x") + " (" + Fixed(*std::min_element(p.ratios.begin(), p.ratios.end()), 2) +
                        "-" + Fixed(*std::max_element(p.ratios.begin(), p.ratios.end()), 2) + ")";
    Row("level " + std::to_string(level) + " chain / raw Bullet, per sim. s", "<= 1.3x", today, kBench);
    Row("  level " + std::to_string(level) + " drive: sim. s per CPU s", "", Fixed(d.SimulatedSeconds() / d.cpuSeconds, 0),
        kBench);
    double frames = static_cast<double>(std::max(1L, d.countedFrames));
    Row("  level " + std::to_string(level) + " allocs/frame after 3 s, events too (Bullet's)", "",
        Fixed(static_cast<double>(d.allocations - d.bulletAllocations) / frames, 3) + " (" +
            Fixed(static_cast<double>(d.bulletAllocations) / frames, 3) + ")",
        kBench);
  }
}

void Scaling(int rounds) {
  for (int links : {0, 10, 20, 40}) {
    Pairing p = LevelAgainstRaw(35, links == 0, links, rounds);
    std::string note = p.last.completed ? "" : " (level not completed)";
    Row("level 35 with " + std::to_string(links) + " links / raw, per sim. s", "<= 1.3x",
        Fixed(Median(p.ratios), 2, "x") + note, kBench);
  }
}

std::filesystem::path WriteScript(const std::string& name, const std::string& text) {
  std::filesystem::path path = std::filesystem::temp_directory_path() / ("tether-bench-" + std::to_string(getpid()) + "-" + name);
  std::ofstream(path) << text;
  return path;
}

std::string LevelScript(int level, const std::string& rest) {
  return "store str HELP \"true\"\nset GameManager.cameFromMenu true\nset LevelSelection.levelNumber " +
         std::to_string(level) + "\nset Menu.playWithoutChain false\nset Upgrade.carIndex 0\nstart InGame\n" + rest;
}

// The same drive the level check makes, through a script: it waits for the level's own flag.
double ScriptedCheckCpu(int level, float allowance) {
  std::filesystem::path script = WriteScript(
      "check.tscript", LevelScript(level, "wait 1.2\ncall GameManager.HideInstruction_1\nwait 3.2\nautopilot on\n"
                                          "wait until GameManager.isLevelComplete == true within " +
                                              Fixed(allowance + 30, 0) + "\nwait 2.5\n"));
  tr::SessionOptions options;
  options.scriptPath = script.string();
  options.seed = 1;
  double start = bench::ThreadCpuSeconds();
  tr::RunHeadlessSession(options, &content::AddGameScenes);
  double cpu = bench::ThreadCpuSeconds() - start;
  std::filesystem::remove(script);
  return cpu;
}

void CheckAgainstScript(int rounds) {
  for (int level : {1, 35}) {
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
      double start = bench::ThreadCpuSeconds();
      content::CourseCheckResult result = content::CheckCourse(level, false, 1);
      double check = bench::ThreadCpuSeconds() - start;
      ratios.push_back(check / ScriptedCheckCpu(level, result.allowance));
    }
    Row("--check-level " + std::to_string(level) + " / the same run scripted", "<= 1.05x", Fixed(Median(ratios), 3, "x"),
        kBench);
  }
}

struct ProcessFigures {
  double wallSeconds = 0;
  double cpuSeconds = 0;
  double peakMiB = 0;
};

// One whole tether process, as the operating system accounts for it.
ProcessFigures RunTether(const std::vector<std::string>& args) {
  ProcessFigures figures;
  auto start = std::chrono::steady_clock::now();
  pid_t child = fork();
  if (child == 0) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(TETHER_BINARY));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (std::FILE* quiet = std::freopen("/dev/null", "w", stderr)) (void)quiet;
    execv(TETHER_BINARY, argv.data());
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  figures.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  figures.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
  figures.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;
  return figures;
}

void WholeProcess(int rounds) {
  std::filesystem::path firstFrame = WriteScript("first.tscript", LevelScript(35, ""));
  std::filesystem::path level = WriteScript(
      "level.tscript", LevelScript(35, "wait 1.2\ncall GameManager.HideInstruction_1\nwait 3.2\nautopilot on\n"
                                       "wait until GameManager.isLevelComplete == true within 150\nwait 2.5\n"));
  std::vector<double> wall, cpu, rss;
  for (int round = 0; round < rounds * 3; ++round) {
    ProcessFigures f = RunTether({"--headless", "--script", firstFrame.string()});
    wall.push_back(f.wallSeconds);
    cpu.push_back(f.cpuSeconds);
  }
  for (int round = 0; round < rounds; ++round) rss.push_back(RunTether({"--headless", "--script", level.string()}).peakMiB);
  std::string starts = "tether --headless --script S, S: a script that starts InGame at level 35 (the bench writes it)";
  Row("start-up to the level's first frame, wall", "<= 0.05 s", Fixed(Median(wall), 3, " s"), starts);
  Row("  the same, CPU", "", Fixed(Median(cpu), 3, " s"), starts);
  Row("peak resident memory of a headless level", "<= 40 MiB", Fixed(Median(rss), 1, " MiB"),
      "tether --headless --script S, S: level 35 on the chain to its end (the bench writes it)");
  std::filesystem::remove(firstFrame);
  std::filesystem::remove(level);
}

// In this process: from an empty engine to the end of the level's first frame.
void InProcessStart(int rounds) {
  std::vector<double> times;
  for (int round = 0; round < rounds * 3; ++round) {
    auto start = std::chrono::steady_clock::now();
    bench::LevelRun run(35, false);
    times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  Row("  of that, building the level and its first frame", "", Fixed(Median(times), 3, " s"), kBench);
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  std::string part = argc > 2 ? argv[2] : "all";
  tr::Log::Init("", true);
  std::printf("%-46s %-9s %-22s %s\n", "figure", "goal", "today", "command");
  if (part == "all" || part == "levels") ChainLevels(rounds);
  if (part == "all" || part == "check") CheckAgainstScript(rounds);
  if (part == "all" || part == "scaling") Scaling(rounds);
  if (part == "all" || part == "process") {
    WholeProcess(rounds);
    InProcessStart(rounds);
  }
  return 0;
}
