#pragma once
// The driving dashboard of the play screen: the player's speed on a dial
// with the gear beside it, the chain's tension as a bar that turns amber and
// then flashes red before a link gives way (chain mode only), and the metres
// left to the finish along the course. Texts are rewritten only when the
// shown number changes, so a steady frame allocates nothing.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Register.h"

namespace tr {
class CoursePath;
class Image;
class Joint;
class Text;
class VehicleController;
}  // namespace tr

class LevelDashboard : public tr::Component {
  TR_COMPONENT(LevelDashboard)

 public:
  tr::Text* speedText = nullptr;
  tr::Image* speedDial = nullptr;    // a radial fill: the share of the dial's top speed
  tr::Text* gearText = nullptr;
  tr::Object* chainPanel = nullptr;  // shown in chain mode only
  tr::Image* chainBar = nullptr;     // a horizontal fill: the most loaded link's share of its break force
  tr::Text* chainLabel = nullptr;
  tr::Text* distanceText = nullptr;
  float dialTopSpeed = 220;  // km/h at a full dial
  float warnTension = 0.6f;  // share of the break force: amber from here
  float alarmTension = 0.85f;  // red and flashing from here

  // The tension shown for a share of the break force (for tests of the colours).
  static tr::Color TensionColour(float share, float warn, float alarm, float time);

  void Update() override;

 private:
  void ShowSpeed(const tr::VehicleController& car);
  void ShowTension(float time);
  void ShowDistance(const tr::Object& body);
  float FinishAlong(const tr::CoursePath& path, tr::Vec3 goal);
  void FindJoints();
  float LinkTension() const;
  std::vector<tr::Joint*> joints_;
  int shownSpeed_ = -1, shownGear_ = -100, shownDistance_ = -1;
  tr::Object* finish_ = nullptr;
  // The finish stands still: where it lies along the course is found once,
  // not every frame (each lookup far from the cars also costs the path the
  // hint it keeps for the cars' own lookups).
  const tr::CoursePath* finishPath_ = nullptr;
  tr::Vec3 finishAt_{};
  float finishPathLength_ = -1, finishAlong_ = 0;
};
