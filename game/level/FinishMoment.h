#pragma once
// The moment between crossing the line and the result card: the screen
// flashes, a FINISH banner stamps in and lifts away while the popup's dim
// settles over the course (its DimIn), and only then does the card pop up (its pop-in waits
// kCardAfter). It plays inside the complete popup, which still shows, pays
// and starts its delays at the instant the level is completed: the moment
// changes what the player sees, never when anything happens. Real time, like
// the other popups' motion.
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Register.h"

namespace tr {
class Image;
}

class FinishMoment : public tr::Component {
  TR_COMPONENT(FinishMoment)

 public:
  static constexpr float kCardAfter = 0.9f;  // seconds from showing until the card starts to pop
  static constexpr float kDimSeconds = 0.7f;  // the dim settles over the whole moment

  tr::Image* flash = nullptr;     // over everything at the first frame, gone within half a second
  tr::Object* banner = nullptr;   // the FINISH word, with a canvas group to fade it as one

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void HideBanner();

 private:
  void StampBanner();
  tr::Vec3 bannerAt_;  // where the banner stamps in
};
