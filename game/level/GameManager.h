#pragma once
// The level scene's controller: picks the level and the two vehicles, puts
// them at the ends of the chain, decides the mode and the AI's top speed,
// runs the instruction panel, first-run help and the 3-2-1 start, and turns
// crashes, time-outs, chain breaks and finishes into the result popups.
// Its class-wide values carry the mode and the menu hand-off between scenes.
#include <string>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/Register.h"

namespace tr {
class Image;
class Text;
}  // namespace tr

// Who reached the finish first (the spelling is the game's own).
enum class raceResults { none = 0, palyerWin = 1, aiWin = 2 };

class GameManager : public tr::Component {
  TR_COMPONENT(GameManager)

 public:
  static GameManager* _instance;
  static bool playWithoutChain;  // mode of the running level; true = without chain
  static bool cameFromMenu;      // set by the menu whenever it starts; never cleared

  raceResults eRaceResults = raceResults::none;
  std::vector<tr::Object*> levels;          // level roots, index = level number - 1
  std::vector<tr::Object*> player_Vehicle;  // holders by garage index; first child drives
  std::vector<tr::Object*> ai_Vehicle;
  tr::Image* screenFader = nullptr;
  tr::Object* instruction_1 = nullptr;
  tr::Object* instruction_2 = nullptr;
  tr::Object* levelCompletePage = nullptr;
  tr::Object* levelFailPage = nullptr;
  tr::Object* pausePage = nullptr;
  tr::Object* preLevelFailPage = nullptr;
  tr::Text* outOfTimeTxt = nullptr;
  bool isLevelComplete = false;
  bool isLevelFail = false;
  bool isPreLevelFail = false;  // the continue offer is showing
  std::vector<int> levelReward;  // coins per level, index = level number - 1
  bool isTesting = false;        // only when the scene is opened directly
  int testingLevel = 1;          // 1-based, like the two below
  int testing_PlayerVehicle = 1;
  int testing_aiVehicle = 1;
  tr::Text* totalCoins = nullptr;
  tr::Object* myVehicle = nullptr;
  tr::Object* aiVehicle = nullptr;
  tr::Object* myLevel = nullptr;
  const tr::AudioClip* playBgSound = nullptr;
  bool isReverse = false;  // owned by the driving controls
  tr::Object* help = nullptr;
  tr::Object* handHelp = nullptr;
  tr::Object* chainJointLeft = nullptr;
  tr::Object* chainJointRight = nullptr;
  bool startAiController = false;  // the AI waits for the player's first throttle
  tr::Text* countDownTxt = nullptr;
  tr::Text* aiSpeedTxtDescription = nullptr;
  tr::Text* playWithChainDes = nullptr;
  tr::Object* controls = nullptr;
  tr::Object* loading = nullptr;
  tr::Object* chain = nullptr;
  tr::Object* controlsHelp = nullptr;
  tr::Object* raceTracker = nullptr;
  float aiSped = 0;    // the AI's top speed for this level, km/h
  int clickIndex = 0;  // dismissals of the first instruction panel
  int count = 4;       // start countdown counter
  tr::Vec3 aiRestOffset;     // the AI vehicle at the start, in the player's body's frame
  bool aiRestKnown = false;
  bool missionUnderTips = false;  // the tips panel stands in for the mission panel

  // The AI's top speed for a level in a mode (40 to 150 on the chain, 85 to 120 as a rival).
  static float AiTopSpeed(bool withoutChain, int level);
  // The level being played: the testing level in testing mode, else the selected one.
  int PlayedLevel() const;
  // The player's drivable body, the first child of the chosen holder; null when none was chosen.
  tr::Object* PlayerBody() const;

  // Set-up and start.
  void SetLevelsAndTrucks();
  void SetAiSpeedBasedOnLevels();
  void AttachChainToChainHolder();
  void ShowInstruction_1();
  void HideInstruction_1();
  void ShowInstruction_2();
  void HideInstruction_2();
  void ShowFirstHelp();
  void ShowHandHelp();
  void DisableAllStartHelp();
  tr::Routine CountDown(float waitTime);
  void TextAlphaOne();
  void OffCountDownText();
  void EnableAiControlls();
  void UpdateCoinText();
  void ThunderLightning();
  void ResetLight();
  void ThunderLightning1();
  void ResetLightFinal();
  void FadeScreenIn();
  void FadeScreenOut();

  // Outcome, continue and pause.
  void LevelComplete();
  void MoveRaceTracker();
  void ShowPrefailPopUp();
  void ShowLevelFailPopUp();
  void WatchVideo();
  void WatchVideoAndContinue();
  void ResettingTrailers();
  void FreeResumeAlways();
  void FreeResumeAlwaysSuccess();
  void PauseClick();
  void ResumeClick();
  void HomeClick();
  void PauseRetryClick();
  void DUMMY();
  void ClosePreLevelPopUp() {}
  void TimeScaleZero() {}
  void TimeScaleOne() {}

  void Awake() override;
  void Start() override;

 private:
  static void ResetLevelFlags();
  static int OwnedVehicle(int index);
  void ChooseLevelAndVehicles();
  void PlaceVehicles();
  void ApplyChainRule();
  void StartBackgroundMusic();
  void RecordProgress();
  void PutBodyAtSavePoint(tr::Object& body);
  static bool Showing(const tr::Object* page);
  void RecordAiRest();
  void RespawnChain(const tr::Object& savePoint);
};

TR_ENUM(raceResults, {"none", 0}, {"palyerWin", 1}, {"aiWin", 2})
