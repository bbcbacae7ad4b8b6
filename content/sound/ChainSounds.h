#pragma once
// The chain's voice: its links clank when the pull on them jumps (taking up
// slack, a tug from the AI car), louder the harder the jerk, and it snaps
// when a link gives way. The links are the joints' objects given to it.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Register.h"

namespace tr {
class AudioClip;
class AudioSource;
}  // namespace tr

namespace content {

class ChainSounds : public tr::Component {
  TR_COMPONENT(ChainSounds)

 public:
  std::vector<tr::Object*> links;  // each carries (until it breaks) a joint
  float jerkForClank = 1500;   // newtons of rise in a frame that make a full clank

  void Start() override;
  void Update() override;

 private:
  tr::AudioSource* source_ = nullptr;
  tr::AudioClip* snap_ = nullptr;   // found once, so a clank mid-drive creates nothing
  tr::AudioClip* clank_ = nullptr;
  float lastForce_ = 0;
  float lastClank_ = -10;
  size_t joints_ = 0;
};

}  // namespace content
