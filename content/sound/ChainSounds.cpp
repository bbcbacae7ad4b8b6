/*
 * Watches the chain's joints once a frame and turns what changed since the last frame into sound.
 * A fall in the number of joints plays the snap, and a rise in the strongest joint force plays the
 * clank.
 */
#include "content/sound/ChainSounds.h"

#include <algorithm>

#include "platform/core/Asset.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Joint.h"

namespace content {

using namespace tr;  // the engine layer's types, throughout

TR_REGISTER(ChainSounds, tr::Component) {
  r.Field("jerkForClank", &ChainSounds::jerkForClank);
}

namespace {
constexpr float kClankGap = 0.18f;  // seconds between clanks
}

void ChainSounds::Start() {
  source_ = gameObject().AddComponent<AudioSource>();
  source_->playOnAwake = false;
  snap_ = AssetLibrary::Get().Clip("chain_snap");
  clank_ = AssetLibrary::Get().Clip("chain_clank");
}

void ChainSounds::Update() {
  if (!source_) return;
  float most = 0;
  size_t joints = 0, shown = 0;
  for (const Object* link : links) {
    if (!link || !link->activeInHierarchy()) continue;
    ++shown;
    if (const auto* joint = link->GetComponent<Joint>()) {
      ++joints;
      most = std::max(most, joint->currentForce());
    }
  }
  // A hidden chain (the race without it) is silent, not broken.
  if (shown == 0) {
    // Forgetting the count keeps a chain that is hidden and later shown with fewer joints from
    // sounding a snap.
    joints_ = 0;
    return;
  }
  if (joints < joints_) source_->PlayOneShot(snap_, 1);
  joints_ = joints;
  float now = Time::time(), jerk = most - lastForce_;
  lastForce_ = most;
  // With jerkForClank at 1500, a rise of 375 or less is ignored and one of 750 clanks at half
  // volume.
  if (jerk > jerkForClank * 0.25f && now - lastClank_ > kClankGap) {
    lastClank_ = now;
    source_->PlayOneShot(clank_, std::min(jerk / jerkForClank, 1.0f));
  }
}

}  // namespace content
