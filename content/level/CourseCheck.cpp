/*
 * Plays one level headless with the autopilot and turns the run into a verdict. CheckCourse lays
 * the course to learn its length and allowance, writes a script to a temporary file and runs a
 * session on it. When the InGame scene has loaded, a probe component joins it and writes what it
 * sees into the result through a static pointer. That pointer is set only for the length of the
 * run, so two checks must not overlap in one process. The exit code, the places along the course
 * and the printed line are worked out afterwards.
 */
#include "content/level/CourseCheck.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <random>
#include <sstream>

#include "content/Scenes.h"
#include "content/VehicleCatalog.h"
#include "content/level/CourseLine.h"
#include "content/level/CourseTable.h"
#include "content/level/LevelEnvironment.h"
#include "game/level/ChainLink.h"
#include "game/level/GameManager.h"
#include "game/level/LevelData.h"
#include "game/level/PlayerManager.h"
#include "game/state/GameEnum.h"
#include "platform/core/Register.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/physics/Joint.h"
#include "platform/script/HeadlessSession.h"

namespace content {

namespace {

constexpr float kPanelSeconds = 1.2f;   // the instruction panel shows one second in
constexpr float kCountdownToGo = 3.2f;  // 3, 2, 1, GO
constexpr float kAfterwards = 2.5f;     // a delayed fail shows two seconds after its cause
constexpr float kOvertime = 30;         // how long past the allowance the check still waits
constexpr float kRivalWait = 60;        // how long after a won race the check waits for the rival

// Watches the level being checked, frame by frame, and keeps what the report needs.
class CourseCheckProbe : public tr::Component {
  TR_COMPONENT(CourseCheckProbe)

 public:
  // The result of the check in progress; Update and FixedUpdate do nothing while it is null.
  static CourseCheckResult* result;
  // Set on the first frame that shows the level complete, failed or about to fail, and not cleared
  // again.
  bool decided = false;
  bool rivalIn = false;  // the race's AI vehicle has crossed the finish too
  // Game time at which the AI controller was first seen started; -1 until then.
  float pilotStart = -1;
  float decidedAt = -1;

  void FixedUpdate() override;
  void Update() override;

 private:
  static bool ChainWhole();
  static bool RivalPastFinish();
  static std::string Outcome(const GameManager& level);
};

CourseCheckResult* CourseCheckProbe::result = nullptr;

// A missing level, chain or joint counts as not whole. A chain without links passes the loop,
// leaving ChainLink's fail flag to decide.
bool CourseCheckProbe::ChainWhole() {
  GameManager* level = GameManager::_instance;
  if (!level || !level->chain) return false;
  for (const tr::Object* link : level->chain->children()) {
    const tr::Joint* joint = link->GetComponent<tr::Joint>();
    if (!joint || joint->broken()) return false;
  }
  return !ChainLink::isLevelFail;
}

// Between steps: the forces the chain's joints carried in the step before.
void CourseCheckProbe::FixedUpdate() {
  GameManager* level = GameManager::_instance;
  if (!result || !level || !level->chain || GameManager::playWithoutChain || decided) return;
  for (const tr::Object* link : level->chain->children()) {
    const tr::Joint* joint = link->GetComponent<tr::Joint>();
    // Without a positive break force there is no share to work out, and the division below needs
    // one.
    if (!joint || joint->broken() || joint->breakForce <= 0) continue;
    // Kept as a share of the joint's own limit: 3500 on a joint that breaks at 7000 gives 0.5.
    result->peakTension = std::max(result->peakTension, joint->currentForce() / joint->breakForce);
  }
}

// Measures how far the vehicle is beyond the finish along the gate's forward direction: negative
// before the gate, zero or more from its plane onwards, however far to the side the vehicle
// drives.
bool CourseCheckProbe::RivalPastFinish() {
  GameManager* level = GameManager::_instance;
  if (!level || !level->aiVehicle || !result) return false;
  // Levels count from 1, the list from 0.
  int index = result->level - 1;
  if (index < 0 || index >= static_cast<int>(level->levels.size())) return false;
  const tr::Object* finish = level->levels[static_cast<size_t>(index)]->Find("Finish");
  if (!finish) return false;
  tr::Vec3 past = level->aiVehicle->transform.position() - finish->transform.position();
  return tr::Dot(past, finish->transform.forward()) >= 0;
}

// The first match wins, so the order ranks the causes: an AI win comes before the rest, and a
// broken chain or a crash counts only while the level is not complete. A level completed after the
// chain parted therefore reads "complete", and it is chainHeld that makes it fail.
std::string CourseCheckProbe::Outcome(const GameManager& level) {
  if (level.eRaceResults == raceResults::aiWin) return "AI won";
  if (!GameManager::playWithoutChain && ChainLink::isLevelFail && !level.isLevelComplete) return "chain broke";
  if (PlayerManager::isCollided && !level.isLevelComplete) return "crashed";
  if (level.isLevelComplete) return "complete";
  if (LevelData::_instance && LevelData::_instance->timeToReach <= 0) return "time out";
  return "undecided";
}

void CourseCheckProbe::Update() {
  GameManager* level = GameManager::_instance;
  if (!result || !level) return;
  if (pilotStart < 0 && level->startAiController) pilotStart = tr::Time::time();
  // Refreshed after the decision too, so a cause that shows only during the script's closing wait
  // still reaches the report.
  result->outcome = Outcome(*level);
  if (level->aiVehicle) result->rivalPosition = level->aiVehicle->transform.position();
  if (decided) {
    // Reached only after the deciding frame, and counted only when the player won. A player in at
    // 40 s and a rival first seen past the finish at 43.5 s give a margin of 3.5.
    if (!rivalIn && result->aheadOfAi && RivalPastFinish()) {
      rivalIn = true;
      result->margin = tr::Time::time() - decidedAt;
    }
    return;
  }
  decided = level->isLevelComplete || level->isLevelFail || level->isPreLevelFail;
  // Stands before the return below so that the deciding frame is included; later frames leave
  // through the branch above, which freezes the value.
  if (LevelData::_instance) result->timeLeft = LevelData::_instance->timeToReach;
  if (!decided) return;
  decidedAt = tr::Time::time();
  if (const tr::Object* body = level->PlayerBody()) result->endPosition = body->transform.position();
  // Stays 0 when the level ended before the AI controller was seen to start.
  result->driveSeconds = pilotStart < 0 ? 0 : decidedAt - pilotStart;
  result->chainHeld = !GameManager::playWithoutChain && ChainWhole();
  result->aheadOfAi = level->eRaceResults == raceResults::palyerWin;
}

// The script's wait lines read these two flags by name, so renaming one means changing Script as
// well.
TR_REGISTER(CourseCheckProbe, tr::Component) {
  r.Field("decided", &CourseCheckProbe::decided);
  r.Field("rivalIn", &CourseCheckProbe::rivalIn);
}

// What the level needs is stored before the scene starts, and the autopilot takes over only after
// the panel and the countdown. With an allowance of 60 s the wait for a decision lasts up to 90 s.
std::string Script(int level, bool withoutChain, int vehicle, float allowance) {
  std::ostringstream s;
  // The garage owns every vehicle, or the level would hand vehicle 0 to all but the first.
  s << "store str HELP \"true\"\n"
    << "store str " << GameEnum::vehiclePurchased << " \"" << std::string(kVehicleCount, '1') << "\"\n"
    << "set GameManager.cameFromMenu true\n"
    << "set LevelSelection.levelNumber " << level << "\n"
    << "set Menu.playWithoutChain " << (withoutChain ? "true" : "false") << "\n"
    << "set Upgrade.carIndex " << vehicle << "\n"
    << "start InGame\n"
    << "wait " << kPanelSeconds << "\n"
    << "call GameManager.HideInstruction_1\n"
    << "wait " << kCountdownToGo << "\n"
    << "autopilot on\n"
    << "wait until CourseCheckProbe.decided == true within " << allowance + kOvertime << "\n"
    << "wait " << kAfterwards << "\n";
  // A won race goes on until the rival is in too, for the margin.
  if (withoutChain) s << "wait until CourseCheckProbe.rivalIn == true within " << kRivalWait << "\n";
  return s.str();
}

// The probe joins the level scene as soon as it has loaded.
void AddScenesWithProbe(tr::SceneManager& scenes) {
  AddGameScenes(scenes);
  scenes.onSceneLoaded = [](const std::string& name) {
    if (name == "InGame") tr::CurrentWorld().CreateObject("CourseCheckProbe")->AddComponent<CourseCheckProbe>();
  };
}

// Keeps the script on disk for as long as the object lives. Copying is barred because the first
// copy destroyed would delete the file the other still names.
class ScriptFile {
 public:
  explicit ScriptFile(const std::string& text) {
    std::random_device entropy;
    path_ = std::filesystem::temp_directory_path() / ("tether-course-check-" + std::to_string(entropy()) + ".tscript");
    // The unnamed stream closes at the end of this statement, so the text is written out before
    // the session opens the path.
    std::ofstream(path_) << text;
  }
  ~ScriptFile() {
    // With an error code the removal reports failure instead of throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  ScriptFile(const ScriptFile&) = delete;
  ScriptFile& operator=(const ScriptFile&) = delete;
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

// Takes the distance of the nearest centre line sample, so the answer is only as fine as the
// sampling. Of two equally near samples the earlier wins, and a line without samples gives 0.
float NearestMetres(const CourseLine& line, tr::Vec3 position) {
  float nearest = 1e30f, metres = 0;
  for (const LineSample& sample : line.samples) {
    float d = tr::Distance(sample.position, position);
    if (d < nearest) nearest = d, metres = sample.distance;
  }
  return metres;
}

}  // namespace

// Finishing is not enough: time must be left, and the mode adds its own condition, being ahead of
// the AI in a race or an unbroken chain otherwise.
bool CourseCheckResult::Passed() const {
  return outcome == "complete" && timeLeft > 0 && (withoutChain ? aheadOfAi : chainHeld);
}

CourseCheckResult CheckCourse(int levelNumber, bool withoutChain, std::uint64_t seed, int vehicle) {
  CourseCheckResult result;
  result.level = levelNumber;
  result.withoutChain = withoutChain;
  result.vehicle = vehicle;
  // Has to come before the table is indexed. The result leaves with its initial exit code of 2.
  if (levelNumber < 1 || levelNumber > kLevelCount || vehicle < 0 || vehicle >= kVehicleCount) {
    result.outcome = "no such level or vehicle";
    return result;
  }
  CourseLine line = LayCourse(ParsePieces(CourseTable()[levelNumber - 1].pieces, levelNumber));
  result.lengthMetres = line.finish;
  result.allowance = CourseAllowance(levelNumber, line);
  // Must outlive the session, which is given only the path.
  ScriptFile script(Script(levelNumber, withoutChain, vehicle, result.allowance));
  tr::SessionOptions options;
  options.scriptPath = script.path();
  options.seed = seed;
  CourseCheckProbe::result = &result;
  int code = tr::RunHeadlessSession(options, &AddScenesWithProbe);
  // The result is a local, so the pointer would dangle after the return.
  CourseCheckProbe::result = nullptr;
  // A 2 from the session is passed on; any other code gives way to the check's own verdict.
  result.exitCode = code == 2 ? 2 : (result.Passed() ? 0 : 1);
  result.endMetres = NearestMetres(line, result.endPosition);
  result.rivalMetres = NearestMetres(line, result.rivalPosition);
  return result;
}

void PrintCourseCheck(const CourseCheckResult& r, std::ostream& out) { PrintCourseCheck(r, r.Passed(), out); }

void PrintCourseCheck(const CourseCheckResult& r, bool passed, std::ostream& out) {
  out << "level " << r.level << " " << (r.withoutChain ? "without chain" : "chain") << " vehicle " << r.vehicle << ": "
      << r.outcome;
  // Follows the check's own verdict, so a run failed only by a stricter `passed` prints no place.
  if (!r.Passed()) out << " at " << tr::FormatNumber(std::round(r.endMetres)) << " m";
  out << ", " << tr::FormatNumber(r.timeLeft) << " s left of " << tr::FormatNumber(r.allowance) << " s ("
      << tr::FormatNumber(r.lengthMetres) << " m, driven in " << tr::FormatNumber(r.driveSeconds) << " s), ";
  if (r.withoutChain) {
    out << (r.aheadOfAi ? "ahead of the AI" : "behind the AI");
    // A negative margin means the rival was not seen to finish. Others are rounded to a tenth:
    // 3.46 prints as 3.5.
    if (r.margin >= 0) out << " by " << tr::FormatNumber(std::round(r.margin * 10) / 10) << " s";
    else if (r.aheadOfAi) {
      out << " by more than " << tr::FormatNumber(kRivalWait) << " s (the AI stopped at "
          << tr::FormatNumber(std::round(r.rivalMetres)) << " m)";
    }
  } else {
    out << (r.chainHeld ? "chain held" : "chain broke") << ", peak tension "
        << tr::FormatNumber(std::round(r.peakTension * 100)) << " %";
  }
  out << (passed ? " - pass" : " - FAIL") << "\n";
}

}  // namespace content
