// The obstacle animation that waits for the player: the keyframed clip it
// plays (sampling, once or looping, restart on enable) and the trigger that
// wakes it only for a body tagged "Player".
#include <gtest/gtest.h>

#include "game/level/animstart.h"
#include "platform/core/Animator.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Colliders.h"

namespace {

constexpr double kFrame = 1.0 / 60;

// A gate that swings 90 degrees about y and rises 2 m over one second.
tr::AnimationClip Swing(bool loop) {
  tr::AnimationClip clip;
  // The first key gives no scale and relies on the default, which the sampling test expects to be
  // 1.
  clip.keys = {tr::AnimationKey(0, {0, 0, 0}, {0, 0, 0}), tr::AnimationKey(1, {0, 2, 0}, {0, 90, 0}, {2, 2, 2})};
  clip.loop = loop;
  return clip;
}

class ObstacleAnimationTest : public ::testing::Test {
 protected:
  void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.Frame(kFrame);
  }
  tr::Engine engine;
};

// Times outside the one-second clip, -1 and 3, hold the first and last pose. Halfway through, each
// value is halfway too: y 1, yaw 45, scale 1.5. Yaw has a wider tolerance because it is read back
// from a quaternion.
TEST(AnimationClipTest, SamplesBetweenKeysAndHoldsTheEnds) {
  tr::AnimationClip clip = Swing(false);
  struct Case {
    float at;
    float y;
    float yaw;
    float scale;
  };
  for (Case c : {Case{-1, 0, 0, 1}, Case{0, 0, 0, 1}, Case{0.5f, 1, 45, 1.5f}, Case{1, 2, 90, 2}, Case{3, 2, 90, 2}}) {
    tr::Vec3 position;
    tr::Quat rotation;
    tr::Vec3 scale;
    clip.Sample(c.at, position, rotation, scale);
    EXPECT_NEAR(position.y, c.y, 1e-4) << c.at;
    EXPECT_NEAR(rotation.EulerAngles().y, c.yaw, 1e-2) << c.at;
    EXPECT_NEAR(scale.x, c.scale, 1e-4) << c.at;
  }
  clip.loop = true;
  tr::Vec3 position;
  tr::Quat rotation;
  tr::Vec3 scale;
  // Looping wraps the time, so 2.25 samples at 0.25 and y is 0.25 * 2 = 0.5. Without the loop it
  // would hold at 2.
  clip.Sample(2.25f, position, rotation, scale);
  EXPECT_NEAR(position.y, 0.5f, 1e-4);
}

TEST_F(ObstacleAnimationTest, AnAnimatorPlaysOnceFromTheStartEachTimeItIsEnabled) {
  tr::Object* gate = engine.world().CreateObject("Gate");
  auto* animator = gate->AddComponent<tr::Animator>();
  animator->clip = Swing(false);
  Seconds(0.5);
  // The gate rises 2 m/s, about 0.033 m per frame, so this tolerance allows for one frame of
  // difference in when playback began.
  EXPECT_NEAR(gate->transform.localPosition().y, 1, 0.05f);
  Seconds(1);
  EXPECT_TRUE(animator->finished());
  EXPECT_NEAR(gate->transform.localPosition().y, 2, 1e-4);
  animator->SetEnabled(false);
  animator->SetEnabled(true);
  // No frame runs after enabling, so the animator must apply the first pose at once rather than on
  // its next update.
  EXPECT_NEAR(gate->transform.localPosition().y, 0, 1e-4);
}

TEST_F(ObstacleAnimationTest, KeysOutOfOrderPlaySorted) {
  tr::Object* gate = engine.world().CreateObject("Gate");
  // The gate stays inactive while the clip is assigned and its keys are swapped, so that
  // activating it is what sorts them. The sort changes the clip's own key list, which is why
  // keys[0] can be checked afterwards.
  gate->SetActive(false);
  auto* animator = gate->AddComponent<tr::Animator>();
  animator->clip = Swing(false);
  std::swap(animator->clip.keys[0], animator->clip.keys[1]);
  gate->SetActive(true);
  EXPECT_FLOAT_EQ(animator->clip.keys[0].time, 0);
  EXPECT_NEAR(gate->transform.localPosition().y, 0, 1e-4);
}

// The trigger is a child of the obstacle and is never told what to animate; it finds its parent
// itself. The frame at the end of the constructor gives it time to do so and to switch the
// animator off.
class ObstacleTriggerTest : public ObstacleAnimationTest {
 protected:
  ObstacleTriggerTest() {
    obstacle = engine.world().CreateObject("Obstacle");
    animator = obstacle->AddComponent<tr::Animator>();
    animator->clip = Swing(true);
    trigger = engine.world().CreateObject("Trigger", obstacle)->AddComponent<animstart>();
    engine.Frame(kFrame);
  }
  // The collider is handed straight to OnTriggerEnter, so only the tag matters and no physics
  // contact is needed.
  tr::Collider& Body(const char* tag) {
    tr::Object* body = engine.world().CreateObject(tag);
    body->tag = tag;
    return *body->AddComponent<tr::BoxCollider>();
  }
  tr::Object* obstacle = nullptr;
  tr::Animator* animator = nullptr;
  animstart* trigger = nullptr;
};

TEST_F(ObstacleTriggerTest, TheObstacleWaitsForThePlayer) {
  EXPECT_EQ(trigger->obstscletoanimate, obstacle);
  EXPECT_FALSE(animator->enabled());
  trigger->OnTriggerEnter(Body("Untagged"));
  trigger->OnTriggerEnter(Body("Ai"));
  EXPECT_FALSE(animator->enabled());
  trigger->OnTriggerEnter(Body("Player"));
  EXPECT_TRUE(animator->enabled());
  // Half a second of play makes the playback time differ from 0, so a restart on the second touch
  // would show.
  Seconds(0.5);
  float played = animator->playbackTime();
  trigger->OnTriggerEnter(Body("Player"));  // already running: it goes on where it is
  EXPECT_FLOAT_EQ(animator->playbackTime(), played);
}

}  // namespace
