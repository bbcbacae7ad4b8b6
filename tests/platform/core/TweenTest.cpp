// Tweens driven by a real engine at 60 frames a second: progress, delays,
// ping-pong, time scale, the short way round, from-tweens, opacity, cancelling
// and destruction, callbacks that change the pool, and a frame that allocates nothing.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Fadable.h"
#include "platform/core/Tween.h"
#include "platform/engine/Engine.h"
#include "tests/support/AllocationCount.h"

namespace tr {
namespace {

// The frame counts in the tests follow from this step: 0.1 s is 6 frames and 0.5 s is 30.
constexpr double kFrame = 1.0 / 60.0;

// A stand-in widget with an opacity, as images, texts and canvas groups have.
class FakeFader : public Component, public Fadable {
 public:
  float Opacity() const override { return opacity; }
  // Keeps the opacity within 0..1 whatever value a tween writes.
  void SetOpacity(float value) override { opacity = Clamp01(value); }
  float opacity = 1;
};

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Steps a real engine by fixed frames, so tweens advance in their normal place in the frame and
// results can be worked out by counting frames.
class TweenTest : public ::testing::Test {
 protected:
  Object* Make(const char* name, Vec3 position = {}, Object* parent = nullptr) {
    Object* o = engine.world().CreateObject(name, parent);
    // The position is local: under a parent it is an offset from that parent.
    o->transform.SetLocalPosition(position);
    return o;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(kFrame);
  }
  size_t Running() { return engine.tweens().RunningCount(); }

  Engine engine;
};

// Runs the same check once for each easing curve listed below.
class TweenProgressTest : public TweenTest, public ::testing::WithParamInterface<Ease> {};

TEST_P(TweenProgressTest, EachFrameSetsStartPlusChangeTimesTheEasedRatio) {
  Object* o = Make("box", {1, 0, 0});
  TweenRef tween = Tweens::Move(o, {7, 3, 0}, 0.5f).SetEase(GetParam());
  for (int frame = 1; frame <= 30; ++frame) {
    engine.Frame(kFrame);
    float eased = Evaluate(GetParam(), static_cast<float>(frame) / 30);
    // The change is target minus start, (6, 3, 0). With the linear curve frame 15 has ratio 0.5
    // and stands at (4, 1.5, 0).
    ExpectNear(o->transform.position(), Vec3{1, 0, 0} + Vec3{6, 3, 0} * eased);
    // The handle goes dead in the very frame that reaches the target, not one frame later.
    EXPECT_EQ(tween.IsRunning(), frame < 30) << "frame " << frame;
  }
  Frames(5);
  ExpectNear(o->transform.position(), {7, 3, 0});
}

// OutBack passes its target before it settles, so the eased ratio must not be cut off at 1.
INSTANTIATE_TEST_SUITE_P(Curves, TweenProgressTest,
                         ::testing::Values(Ease::Linear, Ease::OutQuad, Ease::OutBack, Ease::Spring));

TEST_F(TweenTest, MoveIsInWorldSpaceMoveLocalInTheParentsAndScaleIsLocal) {
  Object* parent = Make("parent", {10, 0, 0});
  Object* world = Make("world", {}, parent);
  Object* local = Make("local", {}, parent);
  Object* grown = Make("grown", {}, parent);
  parent->transform.SetLocalScale({2, 2, 2});
  Tweens::Move(world, {12, 0, 0}, 0.1f);
  Tweens::MoveLocal(local, {0, 2, 0}, 0.1f);
  Tweens::Scale(grown, {3, 3, 3}, 0.1f);
  Frames(6);
  ExpectNear(grown->transform.localScale(), {3, 3, 3});
  ExpectNear(world->transform.position(), {12, 0, 0});
  // The parent stands at x = 10 with scale 2, so world x = 12 is local x = 1: 10 + 2 * 1.
  ExpectNear(world->transform.localPosition(), {1, 0, 0});
  ExpectNear(local->transform.localPosition(), {0, 2, 0});
}

TEST_F(TweenTest, AStartValueIsReadWhenTheDelayIsOver) {
  Object* o = Make("box");
  Tweens::Move(o, {6, 0, 0}, 0.5f).SetDelay(0.5f);
  Frames(10);
  o->transform.SetPosition({3, 0, 0});  // moved by game code while the tween waits
  Frames(20);
  // This is frame 30, the last of the delay, and the tween has not written anything yet.
  ExpectNear(o->transform.position(), {3, 0, 0});
  engine.Frame(kFrame);
  // One of 30 steps over the remaining distance of 3 is 0.1. A start read at creation would have
  // been 0 and given 0.2.
  ExpectNear(o->transform.position(), {3.1f, 0, 0});
  Frames(29);
  ExpectNear(o->transform.position(), {6, 0, 0});
}

// The countdown's snap: 0.8 s of 1/60 frames never sums to exactly 0.8f.
TEST_F(TweenTest, AZeroLengthTweenEndsOnTheFirstFrameAfterItsDelay) {
  Object* o = Make("text");
  int completed = 0;
  Tweens::Scale(o, {3, 3, 3}, 0).SetDelay(0.8f).SetOnComplete([&] { ++completed; });
  // 0.8 s is 48 frames, through which the scale stays as it was; the end value and the completion
  // both come in frame 49.
  Frames(48);
  ExpectNear(o->transform.localScale(), {1, 1, 1});
  engine.Frame(kFrame);
  ExpectNear(o->transform.localScale(), {3, 3, 3});
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, PingPongRunsItsLegsWithTheSameEasingBackAndCompletesOnce) {
  std::vector<float> values;
  int completed = 0;
  Tweens::Value(nullptr, 0, 1, 0.1f)
      .SetEase(Ease::InQuad)
      .SetLoopPingPong(3)
      .SetOnUpdate([&](float v) { values.push_back(v); })
      .SetOnComplete([&] { ++completed; });
  Frames(30);
  // Three legs of 6 frames, with one update per frame and none after the end.
  ASSERT_EQ(values.size(), 18u);
  for (int frame = 0; frame < 18; ++frame) {
    int leg = frame / 6, step = frame % 6 + 1;
    // The middle leg runs its ratio backwards through the same curve. Index 8 is leg 1, step 3, so
    // the ratio is 3/6 and the value 0.25. Three legs end at 1, because the last one climbs again.
    float ratio = (leg == 1 ? 6 - step : step) / 6.0f;
    EXPECT_NEAR(values[frame], ratio * ratio, 1e-5f) << "frame " << frame + 1;
  }
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Running(), 0u);
}

TEST_F(TweenTest, EndlessPingPongNeverCompletes) {
  Object* o = Make("savepoint");
  int completed = 0;
  // Without a count the legs go on for ever.
  TweenRef tween = Tweens::MoveLocal(o, {0, 0, 1.5f}, 1).SetLoopPingPong().SetOnComplete([&] { ++completed; });
  // Seven legs of one second each: an odd number, so the object stands at the far end. The eighth
  // brings it back, and half of the ninth reaches 0.75.
  Frames(60 * 7);
  EXPECT_NEAR(o->transform.localPosition().z, 1.5f, 1e-4f);
  Frames(60);
  EXPECT_NEAR(o->transform.localPosition().z, 0, 1e-4f);
  Frames(30);
  EXPECT_NEAR(o->transform.localPosition().z, 0.75f, 1e-3f);
  EXPECT_TRUE(tween.IsRunning());
  EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, AtTimeScaleZeroOnlyTweensThatIgnoreItMove) {
  Time::SetTimeScale(0);
  Object* game = Make("game");
  Object* ui = Make("ui");
  TweenRef scaled = Tweens::Move(game, {1, 0, 0}, 0.5f);
  TweenRef unscaled = Tweens::Move(ui, {1, 0, 0}, 0.5f).SetDelay(0.25f).SetIgnoreTimeScale();
  // The delay is 15 frames and the move 30, both counted in unscaled time, so the next frame is
  // the one that finishes it.
  Frames(15 + 29);  // the delay, then all but the last frame of the move
  EXPECT_TRUE(unscaled.IsRunning());
  engine.Frame(kFrame);
  EXPECT_FALSE(unscaled.IsRunning());
  ExpectNear(ui->transform.position(), {1, 0, 0});
  ExpectNear(game->transform.position(), {0, 0, 0});
  // The scaled tween is held, not dropped: it has neither moved nor ended.
  EXPECT_TRUE(scaled.IsRunning());
}

struct TurnCase {
  const char* name;
  Vec3 start;
  Vec3 target;
  Vec3 midpoint;  // as read back, 0..360
  Vec3 end;
};

// Googletest finds this by the namespace of TurnCase and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const TurnCase& c, std::ostream* out) { *out << c.name; }

class TweenRotateTest : public TweenTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TweenRotateTest, EachAngleTurnsTheShortWayRound) {
  const TurnCase& c = GetParam();
  Object* camera = Make("camera");
  camera->transform.SetEulerAngles(c.start);
  Tweens::Rotate(camera, c.target, 1);
  Frames(30);
  Vec3 mid = camera->transform.eulerAngles();
  // Compared as a difference of angles, because a midpoint of 0 may read back as just under 360.
  EXPECT_NEAR(DeltaAngle(mid.x, c.midpoint.x), 0, 1e-2f);
  EXPECT_NEAR(DeltaAngle(mid.y, c.midpoint.y), 0, 1e-2f);
  EXPECT_NEAR(DeltaAngle(mid.z, c.midpoint.z), 0, 1e-2f);
  Frames(30);
  ExpectNear(camera->transform.eulerAngles(), c.end, 1e-2f);
}

// Yaw from 350 to 10 goes forward 20 degrees through 0, not back 340 through 180. In the last case
// pitch goes 20 down, yaw 80 up from 300 to 20 and roll 40 up, so the midpoint is {0, 340, 20}.
INSTANTIATE_TEST_SUITE_P(
    Turns, TweenRotateTest,
    ::testing::Values(TurnCase{"PitchUpNineDegrees", {0, 0, 0}, {-9, 0, 0}, {355.5f, 0, 0}, {351, 0, 0}},
                      TurnCase{"YawAcrossNorth", {0, 350, 0}, {0, 10, 0}, {0, 0, 0}, {0, 10, 0}},
                      TurnCase{"YawBackAcrossNorth", {0, 20, 0}, {0, 340, 0}, {0, 0, 0}, {0, 340, 0}},
                      TurnCase{"EachAngleOnItsOwn", {10, 300, 0}, {-10, 20, 40}, {0, 340, 20}, {350, 20, 40}}),
    [](const ::testing::TestParamInfo<TurnCase>& turn) { return std::string(turn.param.name); });

TEST_F(TweenTest, RotateLocalTurnsWithinTheParent) {
  Object* rig = Make("rig");
  rig->transform.SetEulerAngles({0, 90, 0});
  Object* camera = Make("camera", {}, rig);
  Tweens::RotateLocal(camera, {20, 0, 0}, 0.5f);
  Frames(30);
  ExpectNear(camera->transform.localEulerAngles(), {20, 0, 0}, 1e-2f);
  // The rig's yaw of 90 and the camera's own pitch of 20 read back as separate angles, because
  // pitch is applied before yaw.
  ExpectNear(camera->transform.eulerAngles(), {20, 90, 0}, 1e-2f);
}

// The entrance animations wait out their delays at the start pose.
TEST_F(TweenTest, FromTweensJumpToTheStartAtOnceAndReturnToWhereTheTargetWas) {
  Object* panel = Make("panel", {5, 0, 0});
  Object* button = Make("button");
  button->transform.SetLocalScale({2, 2, 1});
  Object* row = Make("row", {0, 1, 0}, panel);
  // The pose given here is the start; the end is where the object stood at the time of the call.
  Tweens::MoveFrom(panel, {5, 10, 0}, 0.5f).SetDelay(0.5f);
  Tweens::ScaleFrom(button, {0, 0, 1}, 0.5f);
  Tweens::MoveLocalFrom(row, {-4, 1, 0}, 0.5f);
  // No frame has run yet, so the jump has to happen inside the call, even for the panel whose
  // tween is delayed.
  ExpectNear(panel->transform.position(), {5, 10, 0});
  ExpectNear(button->transform.localScale(), {0, 0, 1});
  ExpectNear(row->transform.localPosition(), {-4, 1, 0});
  Frames(15);
  ExpectNear(panel->transform.position(), {5, 10, 0});
  // Halfway from (0, 0, 1) back to (2, 2, 1); the panel is still waiting out its 30 frames of
  // delay.
  ExpectNear(button->transform.localScale(), {1, 1, 1});
  Frames(15);
  ExpectNear(button->transform.localScale(), {2, 2, 1});
  ExpectNear(row->transform.localPosition(), {0, 1, 0});
  Frames(30);
  ExpectNear(panel->transform.position(), {5, 0, 0});
}

TEST_F(TweenTest, AlphaFadesTheFirstFadableAndRunsOnInactiveObjects) {
  Object* label = Make("label");
  FakeFader* fader = label->AddComponent<FakeFader>();
  // The widget is switched off before the fade starts, and the fade must advance all the same.
  label->SetActive(false);
  std::vector<float> seen;
  Tweens::Alpha(label, 0, 0.1f).SetOnUpdate([&](float v) { seen.push_back(v); });
  Frames(3);
  EXPECT_NEAR(fader->opacity, 0.5f, 1e-5f);
  Frames(3);
  EXPECT_EQ(fader->opacity, 0);
  // One update for each of the 6 frames, the last one included.
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_NEAR(seen[2], 0.5f, 1e-5f);
}

TEST_F(TweenTest, AlphaWithNothingToFadeOrWhoseWidgetGoesIsDropped) {
  Object* bare = Make("bare");
  Object* label = Make("label");
  FakeFader* fader = label->AddComponent<FakeFader>();
  Tweens::Alpha(bare, 0, 1);
  Tweens::Alpha(label, 0, 1);
  Frames(1);
  // The object without anything to fade has no tween left; the one that counts is the label's.
  EXPECT_EQ(Running(), 1u);
  // Only the component is destroyed. The label lives on, so the tween has to notice the loss of
  // the widget itself.
  engine.world().Destroy(fader);
  Frames(2);
  EXPECT_EQ(Running(), 0u);
}

TEST_F(TweenTest, CancellingDropsWithoutCompletingAndMatchesTheKindExactly) {
  Object* o = Make("camera");
  int completed = 0;
  auto count = [&] { ++completed; };
  TweenRef move = Tweens::MoveLocal(o, {1, 0, 0}, 0.1f).SetOnComplete(count);
  TweenRef second = Tweens::MoveLocal(o, {2, 0, 0}, 0.1f).SetOnComplete(count);  // runs beside the first
  TweenRef turn = Tweens::RotateLocal(o, {0, 90, 0}, 0.1f).SetOnComplete(count);
  TweenRef grow = Tweens::Scale(o, {2, 2, 2}, 0.1f).SetOnComplete(count);
  EXPECT_TRUE(move.IsRunning() && second.IsRunning());
  move.Cancel();
  Tweens::Cancel(o, TweenKind::RotateLocal);
  EXPECT_FALSE(move.IsRunning());
  EXPECT_FALSE(turn.IsRunning());
  // Cancelling by kind took the turn alone; the second move and the scale still run on the same
  // object.
  EXPECT_TRUE(Tweens::IsTweening(o));
  Tweens::CancelAll(o);
  EXPECT_FALSE(Tweens::IsTweening(o));
  EXPECT_FALSE(second.IsRunning() || grow.IsRunning());
  Frames(10);
  EXPECT_EQ(completed, 0);
  // Cancelling leaves the object where it is and does not jump to the target; no frame had run, so
  // that is the start.
  ExpectNear(o->transform.localPosition(), {0, 0, 0});
}

TEST_F(TweenTest, AStaleHandleLeavesTheTweenThatReusedItsSlotAlone) {
  Object* o = Make("box");
  TweenRef old = Tweens::Move(o, {1, 0, 0}, 0.1f);
  old.Cancel();
  int completed = 0;
  TweenRef fresh = Tweens::Move(o, {2, 0, 0}, 0.1f).SetOnComplete([&] { ++completed; });
  // Every call goes through the stale handle. If one reached the new tween, a delay of 5 s,
  // endless legs or a lost callback would keep it from completing within the 6 frames below.
  old.SetDelay(5).SetLoopPingPong().SetOnComplete(nullptr).Cancel();
  EXPECT_NE(old.id(), fresh.id());
  Frames(6);
  EXPECT_EQ(completed, 1);
  ExpectNear(o->transform.position(), {2, 0, 0});
}

TEST_F(TweenTest, TweensOfADestroyedObjectAndItsChildrenAreDroppedSilently) {
  Object* parent = Make("parent");
  Object* child = Make("child", {}, parent);
  bool called = false;
  Tweens::Move(child, {1, 0, 0}, 1).SetOnComplete([&] { called = true; });
  Tweens::Value(parent, 0, 1, 1).SetOnUpdate([&](float) { called = true; }).SetDelay(0.1f);
  // Has no target object, so it survives the destruction and is the one tween counted below.
  Tweens::Value(nullptr, 0, 1, 1);
  engine.world().Destroy(parent);
  Frames(1);
  EXPECT_EQ(Running(), 1u);
  // Longer than either dropped tween would have needed, 60 and 66 frames, so a late callback would
  // have been caught.
  Frames(70);
  EXPECT_FALSE(called);
}

TEST_F(TweenTest, ACompletionMayChainTheNextTweenWhichStartsNextFrame) {
  Object* stand = Make("stand");
  Tweens::MoveLocal(stand, {0, -6, 0}, 0.1f).SetOnComplete([&] { Tweens::MoveLocal(stand, {0, 0, 0}, 0.1f); });
  Frames(6);
  // The second tween already exists but has not moved anything: the first one's end value still
  // stands.
  ExpectNear(stand->transform.localPosition(), {0, -6, 0});
  engine.Frame(kFrame);
  // From -6 to 0 in 6 frames is 1 per frame, so its first step gives -5.
  ExpectNear(stand->transform.localPosition(), {0, -5, 0});
  Frames(5);
  ExpectNear(stand->transform.localPosition(), {0, 0, 0});
  EXPECT_EQ(Running(), 0u);
}

// The first replacement takes the freed slot, the second a new one past the
// loop's position: neither may advance in the frame that made it.
TEST_F(TweenTest, AnUpdateMayCancelItsOwnTweenAndAddOthersThatStartNextFrame) {
  std::vector<float> reused, appended;
  TweenRef first;
  // The callback refers to the handle declared above, which is assigned before any frame can call
  // it.
  first = Tweens::Value(nullptr, 0, 1, 1).SetOnUpdate([&](float) {
    // The callback goes on using its captures after cancelling its own tween, so its function must
    // not be destroyed while it is running.
    first.Cancel();
    Tweens::Value(nullptr, 10, 16, 0.1f).SetOnUpdate([&](float v) { reused.push_back(v); });
    Tweens::Value(nullptr, 20, 26, 0.1f).SetOnUpdate([&](float v) { appended.push_back(v); });
  });
  // The first frame runs the callback and makes both replacements; the second advances each once,
  // to 10 + 1 and 20 + 1. Two entries in a list would mean a step in the frame that made it.
  Frames(2);
  EXPECT_FALSE(first.IsRunning());
  ASSERT_EQ(reused.size(), 1u);
  ASSERT_EQ(appended.size(), 1u);
  EXPECT_NEAR(reused[0], 11, 1e-4f);
  EXPECT_NEAR(appended[0], 21, 1e-4f);
}

TEST_F(TweenTest, BadInputIsRefusedOrMadeSafe) {
  Object* o = Make("box");
  // A null target yields a handle that is not running, so the caller can still chain calls or
  // cancel.
  EXPECT_FALSE(Tweens::Move(nullptr, {1, 0, 0}, 1).IsRunning());
  // A negative length and delay act as zero, so the first frame puts the box at its target,
  // whatever the value given for the easing.
  Tweens::Move(o, {1, 0, 0}, -1).SetDelay(-2).SetEase(static_cast<Ease>(99));
  Tweens::CancelAll(nullptr);
  engine.Frame(kFrame);
  ExpectNear(o->transform.position(), {1, 0, 0});
  EXPECT_EQ(Running(), 0u);
}

TEST_F(TweenTest, AdvancingAThousandTweensAllocatesNothing) {
  float sink = 0;
  for (int i = 0; i < 1000; ++i) {
    Object* o = Make("o");
    // Five kinds of 200 tweens each, so that looping, delayed, unscaled, completing and fading
    // tweens all advance while allocations are counted.
    switch (i % 5) {
      case 0: Tweens::Move(o, {1, 2, 3}, 100).SetLoopPingPong().SetEase(Ease::InOutSine); break;
      case 1: Tweens::Rotate(o, {10, 200, 0}, 100).SetIgnoreTimeScale(); break;
      case 2: Tweens::Scale(o, {2, 2, 2}, 0.5f).SetDelay(0.5f).SetOnComplete([&sink] { sink += 1; }); break;
      case 3: Tweens::Value(o, 0, 1, 0.25f).SetLoopPingPong().SetOnUpdate([&sink](float v) { sink += v; }); break;
      default: o->AddComponent<FakeFader>(); Tweens::Alpha(o, 0, 100); break;
    }
  }
  TweenManager& tweens = engine.tweens();
  // One step before counting starts, so work done only on a first advance is left out of the
  // count.
  tweens.Advance(kFrame, kFrame);  // warm
  testsupport::AllocationCount count;
  // Advances the tweens directly, so allocations elsewhere in an engine frame do not enter the
  // count.
  for (int frame = 0; frame < 90; ++frame) tweens.Advance(kFrame, kFrame);  // the scale tweens finish
  EXPECT_EQ(count.Stop(), 0);
  // The 200 scale tweens last 0.5 s of delay plus 0.5 s, about 60 steps, and end within the 91
  // taken. The other four kinds are endless or 100 s long.
  EXPECT_EQ(tweens.RunningCount(), 800u);
  // Shows that the callbacks really ran while nothing was allocated.
  EXPECT_GT(sink, 0);
}

}  // namespace
}  // namespace tr
