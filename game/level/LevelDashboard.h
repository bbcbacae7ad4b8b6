#pragma once
// The driving dashboard of the play screen: the player's speed on a dial
// with the gear beside it, the chain's strain as a bar that turns amber and
// then flashes red before a link gives way (chain mode only), and the metres
// left to the finish along the course.
//
// A link carries next to nothing until the chain is pulled straight, and from
// there it parts within its last half metre: a bar of link loads alone would
// sit empty and then fill in a fraction of a second, with no time left to
// react. So the bar fills with the gap between the cars from where they
// started to where the chain parts, and with the most loaded link's share of
// its break force where that is more (a jerk), so a player falling back sees
// it coming metres before. Texts are rewritten only when the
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
  tr::Image* chainBar = nullptr;     // a horizontal fill: the chain's strain, 1 where it parts
  tr::Text* chainLabel = nullptr;
  tr::Text* distanceText = nullptr;
  float dialTopSpeed = 220;  // km/h at a full dial
  float warnTension = 0.6f;  // share of the strain: amber from here
  float alarmTension = 0.85f;  // red and flashing from here

  // The tension shown for a share of the break force (for tests of the colours).
  static tr::Color TensionColour(float share, float warn, float alarm, float time);
  // How far the gap between the chain's anchors has come from `calm` (where
  // the cars started) to `parts` (where the chain gives way): 0 to 1.
  static float StretchShare(float span, float calm, float parts);

  void Update() override;

 private:
  void ShowSpeed(const tr::VehicleController& car);
  void ShowTension(float time);
  void ShowDistance(const tr::Object& body);
  float FinishAlong(const tr::CoursePath& path, tr::Vec3 goal);
  void FindJoints();
  float LinkTension() const;
  float Stretch();
  std::vector<tr::Joint*> joints_;
  bool sawChain_ = false;
  // Both taken when the dashboard first sees the chain: the anchors' gap then,
  // and the gap at which the whole chain, pulled straight, parts.
  float calmSpan_ = 0, partingSpan_ = 0;
  int shownSpeed_ = -1, shownGear_ = -100, shownDistance_ = -1;
  tr::Object* finish_ = nullptr;
  // The finish stands still: where it lies along the course is found once,
  // not every frame (each lookup far from the cars also costs the path the
  // hint it keeps for the cars' own lookups).
  const tr::CoursePath* finishPath_ = nullptr;
  tr::Vec3 finishAt_{};
  float finishPathLength_ = -1, finishAlong_ = 0;
};
