// Space and maths: Euler angles (order, sign, read-back), LookAt, point and
// direction conversions through rotated and stretched hierarchies.
#include <gtest/gtest.h>

#include "platform/core/Random.h"
#include "platform/engine/Engine.h"
#include "tests/platform/core/CoreTestKit.h"

namespace tr {
namespace {

using coretest::ExpectNear;
using coretest::ExpectSameRotation;

// Turning axis by the angles in euler, in degrees, must give turnedTo; what labels the case when
// it fails.
struct AxisCase {
  const char* what;
  Vec3 euler;
  Vec3 axis;
  Vec3 turnedTo;
};

// Left-handed, Y up, Z forward; applied Z, then X, then Y.
TEST(EulerTest, TurnsEachAxisTheWayTheGameExpects) {
  // The combined cases pin the order. For {90, 90, 0} pitch leaves the right axis where it is and
  // yaw then takes it to (0, 0, -1); with yaw first it would end at (0, 1, 0).
  const AxisCase cases[] = {
      {"positive pitch puts the nose down", {90, 0, 0}, Vec3::Forward(), {0, -1, 0}},
      {"positive pitch tips the roof forward", {90, 0, 0}, Vec3::Up(), {0, 0, 1}},
      {"positive yaw turns right", {0, 90, 0}, Vec3::Forward(), {1, 0, 0}},
      {"positive yaw swings the right side back", {0, 90, 0}, Vec3::Right(), {0, 0, -1}},
      {"positive roll lifts the right side", {0, 0, 90}, Vec3::Right(), {0, 1, 0}},
      {"pitch before yaw", {90, 90, 0}, Vec3::Right(), {0, 0, -1}},
      {"pitch before yaw keeps the nose down", {90, 90, 0}, Vec3::Forward(), {0, -1, 0}},
      {"roll before pitch", {90, 0, 90}, Vec3::Right(), {0, 0, 1}},
      {"a small pitch", {30, 0, 0}, Vec3::Forward(), {0, -0.5f, 0.8660254f}},
  };
  for (const AxisCase& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectNear(Quat::Euler(c.euler) * c.axis, c.turnedTo);
  }
  // The rightmost factor acts first, so this product is roll by 40, then pitch by 20, then yaw by
  // 30, matching the order above.
  ExpectSameRotation(Quat::Euler(20, 30, 40),
                     Quat::AngleAxis(30, Vec3::Up()) * Quat::AngleAxis(20, Vec3::Right()) *
                         Quat::AngleAxis(40, Vec3::Forward()));
}

TEST(EulerTest, ReadBackWrapsIntoZeroToThreeSixty) {
  struct Case {
    Vec3 set;
    Vec3 read;
  };
  // Negative angles gain a full turn (-10 reads as 350) and whole turns are lost (370 reads as
  // 10). Each pitch here stays within 90 degrees of level, where the three angles can be read back
  // one by one.
  const Case cases[] = {
      {{-10, 0, 0}, {350, 0, 0}},          {{0, -0.5f, 0}, {0, 359.5f, 0}},    {{0, 0, -0.01f}, {0, 0, 359.99f}},
      {{30, 45, 60}, {30, 45, 60}},        {{0, 370, 0}, {0, 10, 0}},          {{0, 720, 0}, {0, 0, 0}},
      {{-30, -45, -60}, {330, 315, 300}},  {{0, 180, 0}, {0, 180, 0}},         {{89, 10, 20}, {89, 10, 20}},
  };
  for (const Case& c : cases) {
    Vec3 read = Quat::Euler(c.set).EulerAngles();
    SCOPED_TRACE(::testing::Message() << "set (" << c.set.x << ", " << c.set.y << ", " << c.set.z << ")");
    ExpectNear(read, c.read, 2e-3f);
    for (float angle : {read.x, read.y, read.z}) {
      EXPECT_GE(angle, 0.0f);
      // The upper bound is strict: a tiny negative angle plus 360 can round to exactly 360 in a
      // float, and that has to read as 0.
      EXPECT_LT(angle, 360.0f);
    }
  }
}

// At a pitch of 90 or -90 yaw and roll turn about the same line, so different angles describe one
// rotation: {90, 10, 25} equals {90, 345, 0}. That is why the rotations are compared and not the
// angles.
TEST(EulerTest, StraightUpOrDownStillReadsBackTheSameRotation) {
  for (Vec3 euler : {Vec3{90, 30, 0}, Vec3{-90, 200, 0}, Vec3{90, 10, 25}}) {
    Quat q = Quat::Euler(euler);
    ExpectSameRotation(Quat::Euler(q.EulerAngles()), q);
  }
}

TEST(EulerTest, AnyRotationSurvivesARoundTripThroughItsAngles) {
  Random random(7);
  for (int i = 0; i < 200; ++i) {
    // Pitch stops short of 90 degrees either way, since the poles have their own test; yaw and
    // roll cover negative and positive full turns.
    Vec3 euler{random.Range(-89.0f, 89.0f), random.Range(-360.0f, 360.0f), random.Range(-360.0f, 360.0f)};
    Quat q = Quat::Euler(euler);
    ExpectSameRotation(Quat::Euler(q.EulerAngles()), q);
  }
}

TEST(AngleTest, WrapsAndTakesTheShortWay) {
  struct Case {
    float from, to, delta;
  };
  // The result is signed and at most half a turn: from 350 to 10 is +20 rather than -340, and from
  // 0 to 181 is -179. Whole turns drop out, so 0 to 750 gives 30.
  for (Case c : {Case{350, 10, 20}, Case{10, 350, -20}, Case{0, 181, -179}, Case{0, -181, 179}, Case{90, 90, 0},
                 Case{0, 720 + 30, 30}}) {
    EXPECT_NEAR(DeltaAngle(c.from, c.to), c.delta, 1e-4f) << c.from << " -> " << c.to;
  }
  EXPECT_FLOAT_EQ(WrapAngle360(-90), 270);
  EXPECT_FLOAT_EQ(WrapAngle360(360), 0);
  EXPECT_FLOAT_EQ(WrapAngle360(-360), 0);
  EXPECT_FLOAT_EQ(WrapAngle360(725), 5);
}

TEST(MathTest, ClampAndLerpKeepToTheirRanges) {
  EXPECT_EQ(Clamp(-1, 0, 10), 0);
  EXPECT_EQ(Clamp(11, 0, 10), 10);
  EXPECT_EQ(Clamp(5, 0, 10), 5);
  // With the bounds reversed, 5 is below lo = 10, so 10 is returned before hi = 0 is looked at.
  EXPECT_EQ(Clamp(5, 10, 0), 10) << "lo is checked first";
  EXPECT_FLOAT_EQ(Lerp(2, 4, 0.5f), 3);
  // The ratio is held to 0..1, so a ratio of 2 stops at the end value and does not run on to 6.
  EXPECT_FLOAT_EQ(Lerp(2, 4, 2), 4);
  EXPECT_FLOAT_EQ(Lerp(2, 4, -1), 2);
  ExpectNear(Lerp(Vec3{0, 0, 0}, Vec3{2, 4, 6}, 1.5f), {2, 4, 6});
  EXPECT_EQ(Lerp(Color::Black(), Color::White(), 3), Color::White());
}

// Googletest builds a new fixture for each test, so every test starts with its own engine and an
// empty set of objects made here. The pointers from Make belong to the world and are not deleted
// by the tests.
class TransformTest : public ::testing::Test {
 protected:
  Object* Make(const char* name, Object* parent = nullptr) { return engine.world().CreateObject(name, parent); }
  Engine engine;
};

TEST_F(TransformTest, DirectionsFollowTheRotationAndIgnoreScale) {
  Object* o = Make("o");
  o->transform.SetEulerAngles({0, 90, 0});
  o->transform.SetLocalScale({3, 3, 3});
  ExpectNear(o->transform.forward(), {1, 0, 0});
  ExpectNear(o->transform.right(), {0, 0, -1});
  ExpectNear(o->transform.up(), {0, 1, 0});
  // The length stays 2 although the object is scaled by 3: a direction is turned but not
  // stretched.
  ExpectNear(o->transform.TransformDirection({0, 0, 2}), {2, 0, 0});
  ExpectNear(o->transform.InverseTransformDirection({2, 0, 0}), {0, 0, 2});
  ExpectNear(o->transform.eulerAngles(), {0, 90, 0});
}

TEST_F(TransformTest, LookAtPointsTheForwardAxisAtTheTarget) {
  Object* o = Make("o");
  o->transform.SetPosition({1, 2, 3});
  struct Case {
    Vec3 target;
    Vec3 forward;
  };
  // The targets are seen from (1, 2, 3): {1, 1, 4} lies at (0, -1, 1), which has the unit
  // direction (0, -0.7071, 0.7071). The last two are straight up and straight down, where the view
  // direction is parallel to the world's up axis.
  const Case cases[] = {{{11, 2, 3}, {1, 0, 0}},
                        {{1, 2, -7}, {0, 0, -1}},
                        {{1, 1, 4}, {0, -0.7071068f, 0.7071068f}},
                        {{1, 12, 3}, {0, 1, 0}},
                        {{1, -8, 3}, {0, -1, 0}}};
  for (const Case& c : cases) {
    o->transform.LookAt(c.target);
    ExpectNear(o->transform.forward(), c.forward);
  }
  // The loop ended looking straight down, so the slanted target is set again before the angles are
  // read.
  o->transform.LookAt({1, 1, 4});
  // Looking down and ahead is a positive pitch.
  ExpectNear(o->transform.eulerAngles(), {45, 0, 0}, 1e-3f);
  ExpectNear(o->transform.up(), {0, 0.7071068f, 0.7071068f});
  Quat before = o->transform.rotation();
  o->transform.LookAt(o->transform.position());  // nowhere to look: stays
  ExpectSameRotation(o->transform.rotation(), before);
}

TEST_F(TransformTest, PointsGoThroughEveryLevelOfTheHierarchy) {
  Object* body = Make("body");
  body->transform.SetLocalScale({2, 1, 1});
  Object* holder = Make("holder", body);
  holder->transform.SetLocalEulerAngles({0, 90, 0});
  Object* wheel = Make("wheel", holder);
  wheel->transform.SetLocalPosition({1, 0, 0});
  // The holder's x axis lies along the body's unstretched z axis.
  ExpectNear(wheel->transform.position(), {0, 0, -1});
  ExpectNear(holder->transform.TransformPoint({1, 0, 0}), {0, 0, -1});
  // The holder's z axis lies along the body's x axis, which is stretched by 2, so one unit becomes
  // two.
  ExpectNear(holder->transform.TransformPoint({0, 0, 1}), {2, 0, 0});

  // From here on every level has a turn or an offset and the body is still stretched, so a level
  // that is skipped or applied in the wrong order shows up in the round trip.
  body->transform.SetPosition({5, 0, -3});
  body->transform.SetEulerAngles({10, 20, 30});
  holder->transform.SetLocalPosition({0.5f, 1, 2});
  Random random(3);
  for (int i = 0; i < 50; ++i) {
    Vec3 local{random.Range(-5.0f, 5.0f), random.Range(-5.0f, 5.0f), random.Range(-5.0f, 5.0f)};
    Vec3 world = wheel->transform.TransformPoint(local);
    ExpectNear(wheel->transform.InverseTransformPoint(world), local, 1e-3f);
    ExpectNear(wheel->transform.LocalToWorld().MultiplyPoint(local), world, 1e-3f);
  }
  // A world position has to be converted back through the turned and stretched parents before it
  // is stored as a local one.
  wheel->transform.SetPosition({7, 8, 9});
  ExpectNear(wheel->transform.position(), {7, 8, 9}, 1e-3f);
}

// World poses are kept between reads: every change up the chain must show.
TEST_F(TransformTest, AWorldPoseReadEarlierFollowsEveryLaterChangeUpItsChain) {
  Object* grand = Make("grand");
  grand->transform.SetLocalPosition({1, 0, 0});
  Object* parent = Make("parent", grand);
  parent->transform.SetLocalPosition({0, 0, 2});
  Object* child = Make("child", parent);
  child->transform.SetLocalPosition({0, 1, 0});
  // Reading here matters: it gives the child a kept world pose, which the change to the
  // grandparent must then make out of date.
  ExpectNear(child->transform.position(), {1, 1, 2});
  grand->transform.SetLocalPosition({5, 0, 0});
  ExpectNear(child->transform.position(), {5, 1, 2});
  grand->transform.SetLocalEulerAngles({0, 90, 0});
  // The turn by 90 degrees takes the child's offset (0, 1, 2) to (2, 1, 0), and the grandparent's
  // (5, 0, 0) is added.
  ExpectNear(child->transform.position(), {7, 1, 0});
  ExpectSameRotation(child->transform.rotation(), grand->transform.rotation());
  parent->transform.SetLocalScale({1, 3, 1});
  // Only the child's offset of 1 along the parent's y axis is stretched, to 3; the parent's own
  // position does not move.
  ExpectNear(child->transform.position(), {7, 3, 0});
  Object* other = Make("other");
  other->transform.SetLocalPosition({0, 0, -4});
  // With false the local pose is kept and the world pose changes: local (0, 1, 0) under (0, 0, -4)
  // gives (0, 1, -4).
  child->SetParent(other, false);
  ExpectNear(child->transform.position(), {0, 1, -4});
  ExpectSameRotation(child->transform.rotation(), Quat::Identity());
  child->SetParent(nullptr, false);
  ExpectNear(child->transform.position(), {0, 1, 0});
  ExpectNear(child->transform.LocalToWorld().MultiplyPoint({0, 0, 1}), {0, 1, 1});
}

TEST_F(TransformTest, SettingWorldRotationUnderATurnedParent) {
  Object* parent = Make("parent");
  parent->transform.SetEulerAngles({0, 90, 0});
  Object* child = Make("child", parent);
  child->transform.SetEulerAngles({0, 45, 0});
  // The stored local yaw is 45 - 90 = -45, which reads back as 315.
  ExpectNear(child->transform.localEulerAngles(), {0, 315, 0}, 1e-3f);
  ExpectNear(child->transform.eulerAngles(), {0, 45, 0}, 1e-3f);
}

TEST_F(TransformTest, TranslateAndRotateInOwnOrWorldSpace) {
  Object* o = Make("o");
  o->transform.SetEulerAngles({0, 90, 0});
  o->transform.Translate({0, 0, 1});
  ExpectNear(o->transform.position(), {1, 0, 0});
  o->transform.Translate({0, 0, 1}, Space::World);
  ExpectNear(o->transform.position(), {1, 0, 1});

  o->transform.Rotate({90, 0, 0});  // own x axis now points along world -z
  ExpectNear(o->transform.forward(), {0, -1, 0});
  o->transform.SetEulerAngles({0, 90, 0});
  o->transform.Rotate({90, 0, 0}, Space::World);
  // The forward axis already lies along the world x axis, so a turn about that axis leaves it
  // alone and moves only the up axis.
  ExpectNear(o->transform.forward(), {1, 0, 0});
  ExpectNear(o->transform.up(), {0, 0, 1});  // turned about the world x axis
}

TEST_F(TransformTest, WorldVersionGrowsWhenAnAncestorMoves) {
  Object* parent = Make("parent");
  Object* child = Make("child", parent);
  std::uint64_t before = child->transform.WorldVersion();
  parent->transform.SetPosition({1, 0, 0});
  // The child itself is neither set nor read in between; the parent's move alone must raise the
  // number. By how much is left open.
  EXPECT_GT(child->transform.WorldVersion(), before);
}

TEST(MatrixTest, InverseUndoesAnyPose) {
  Mat4 m = Mat4::TRS({1, -2, 3}, Quat::Euler(10, 250, -40), {2, 0.5f, 3});
  Mat4 identity = m.InverseAffine() * m;
  // A default Mat4 serves as the identity here. All 16 elements are compared, so the bottom row is
  // checked too.
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(identity.m[i], Mat4{}.m[i], 1e-5f) << "element " << i;
}

}  // namespace
}  // namespace tr
