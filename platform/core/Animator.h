#pragma once
// Plays a keyframed clip of its object's local pose (position, rotation,
// scale) while it is enabled: obstacles that swing, drop or slide once
// something wakes them. Enabling it starts the clip from its first key; a
// clip that does not loop holds its last pose once it is over.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Register.h"

namespace tr {

// One pose of a clip, at a time in seconds from the clip's start.
struct AnimationKey {
  AnimationKey() = default;
  AnimationKey(float atSeconds, Vec3 position, Vec3 eulerAngles, Vec3 scale = Vec3::One())
      : time(atSeconds), localPosition(position), localEulerAngles(eulerAngles), localScale(scale) {}

  float time = 0;
  Vec3 localPosition;
  Vec3 localEulerAngles;  // degrees
  Vec3 localScale = Vec3::One();
};

struct AnimationClip {
  std::vector<AnimationKey> keys;  // in time order
  bool loop = false;

  float Duration() const { return keys.empty() ? 0.0f : keys.back().time; }
  // The pose at `seconds` (wrapped when looping, held at the ends otherwise),
  // blending the two keys around it: positions and scales linearly, rotations
  // along the shortest arc.
  void Sample(float seconds, Vec3& position, Quat& rotation, Vec3& scale) const;
};

class Animator : public Component {
  TR_COMPONENT(Animator)

 public:
  AnimationClip clip;
  float speed = 1;  // clip seconds per second of game time

  float playbackTime() const { return playbackTime_; }
  // Jumps to a time in the clip and shows that pose.
  void Seek(float seconds);
  // True once a clip that does not loop has reached its last key.
  bool finished() const { return !clip.loop && playbackTime_ >= clip.Duration(); }
  bool looping() const { return clip.loop; }
  void SetLooping(bool value) { clip.loop = value; }
  // Back to the first key, as enabling does.
  void Restart();

  void OnEnable() override;
  void Update() override;

 private:
  void ApplyPose();

  float playbackTime_ = 0;
};

}  // namespace tr
