/*
 * Turns a clip's keys and a playback time into the local pose of the animator's object. Enabling
 * sorts the keys if needed and shows the start; each update then moves the time on by scaled frame
 * time and goes through the same seek that outside callers use. Sampling searches the keys by
 * time, so it relies on that sort.
 */
#include "platform/core/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"

namespace tr {

void AnimationClip::Sample(float seconds, Vec3& position, Quat& rotation, Vec3& scale) const {
  if (keys.empty()) return;
  float duration = Duration();
  float t = seconds;
  // With a duration of 2, a time of 5 wraps to 1, exactly 2 wraps to 0, and a negative time counts
  // as 0.
  if (loop && duration > 0) t = std::fmod(std::max(0.0f, t), duration);
  // The first key at or after t; before the first key the first pose holds.
  auto next = std::lower_bound(keys.begin(), keys.end(), t,
                               [](const AnimationKey& key, float at) { return key.time < at; });
  const AnimationKey& b = next == keys.end() ? keys.back() : *next;
  // Outside the keys both ends are the same key, which makes the span 0 and holds that pose.
  const AnimationKey& a = next == keys.begin() || next == keys.end() ? b : *(next - 1);
  float span = b.time - a.time;
  // Keys at 1 and 3 sampled at 1.5 give a share of 0.25. A zero span takes the later key whole
  // instead of dividing by 0.
  float share = span > 0 ? Clamp01((t - a.time) / span) : 1.0f;
  position = Lerp(a.localPosition, b.localPosition, share);
  scale = Lerp(a.localScale, b.localScale, share);
  rotation = Quat::Slerp(Quat::Euler(a.localEulerAngles), Quat::Euler(b.localEulerAngles), share);
}

void Animator::Restart() {
  playbackTime_ = 0;
  auto byTime = [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; };
  // The binary search and the duration, read from the last key, both need time order. The stable
  // sort keeps keys of equal time in the order given.
  if (!std::is_sorted(clip.keys.begin(), clip.keys.end(), byTime)) {
    Log::Warn("animation keys of " + gameObject().name + " were out of time order; playing them sorted");
    std::stable_sort(clip.keys.begin(), clip.keys.end(), byTime);
  }
  ApplyPose();
}

void Animator::OnEnable() { Restart(); }

void Animator::Update() {
  if (clip.keys.empty()) return;
  if (!std::isfinite(speed)) {
    Log::Warn("animator of " + gameObject().name + " has a speed that is not a number; using 1");
    speed = 1;
  }
  Seek(playbackTime_ + Time::deltaTime() * speed);
}

void Animator::Seek(float seconds) {
  float duration = clip.Duration();
  // NaN and infinity restart the clip here, since neither wrapping nor clamping gives a usable
  // time for them all.
  if (!std::isfinite(seconds)) seconds = 0;
  // Looping time stays within one period, so hours of play keep full precision.
  playbackTime_ = clip.loop && duration > 0 ? std::fmod(std::max(0.0f, seconds), duration)
                                            : Clamp(seconds, 0.0f, duration);
  ApplyPose();
}

void Animator::ApplyPose() {
  // Without keys the defaults below would overwrite the object's own transform.
  if (clip.keys.empty()) return;
  Vec3 position;
  Quat rotation;
  Vec3 scale = Vec3::One();
  clip.Sample(playbackTime_, position, rotation, scale);
  Transform& pose = gameObject().transform;
  pose.SetLocalPosition(position);
  pose.SetLocalRotation(rotation);
  pose.SetLocalScale(scale);
}

TR_REGISTER(Animator, tr::Component) {
  r.Field("speed", &Animator::speed);
  r.Property("loop", &Animator::looping, &Animator::SetLooping);
  r.Property("playbackTime", &Animator::playbackTime, &Animator::Seek);
  r.Op("Restart", &Animator::Restart);
}

}  // namespace tr
