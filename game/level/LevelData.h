#pragma once
// One level's data on its root: the time allowance and the look (sky, fog,
// ambient colour, weather), the objects that belong to the race without the
// chain, and the level's countdown timer: a tick a second of game time, a red
// warning in the last ten seconds and the continue offer or the fail popup
// once the time is up.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Register.h"

namespace tr {
class Material;
class Text;
}  // namespace tr

class LevelData : public tr::Component {
  TR_COMPONENT(LevelData)

 public:
  const tr::Material* currentSkyBox = nullptr;
  tr::Color ambientColor = tr::Color::White();
  tr::Color currentFogColor = tr::Color::White();
  static LevelData* _instance;  // the level being played
  float timeToReach = 30;       // seconds left; the scene value is the allowance
  tr::Text* timeToReachText = nullptr;
  std::string timerFormatted;   // the last label written
  bool isRain = false;
  bool isSnow = false;
  bool isDust = false;
  std::vector<tr::Object*> withoutChainObjs;  // entries may be empty

  // Whole minutes, a colon and two-digit seconds: 75 -> "1:15", 9 -> "0:09", 3600 -> "60:00".
  static std::string FormatTime(float seconds);

  // (Re)starts the one countdown: a continue never adds a second ticking routine.
  void StartTimer();
  void CheckOtherObjects();

  void Awake() override;
  void Start() override;

 private:
  tr::Routine Countdown();
  void Tick();
  void TimeUp();

  tr::WaitForSeconds tick_{1.0};  // reused by every tick
  tr::RoutineHandle countdown_;
};
