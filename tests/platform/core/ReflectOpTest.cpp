// Reflection of operations (plain, with an argument, routines, class-wide)
// and presets, which set fields before a component's first hook.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "tests/platform/core/TuningProbe.h"

namespace tr::coretest {
namespace {

using ::testing::HasSubstr;

// Calls operations of TuningProbe by name and applies presets, then checks the effects on the
// component's members. An operation is looked up in the class description and invoked with a
// Value; a class-wide one is invoked without a component. Presets go the other way round: they are
// registered with the world first and then written into components created later, before those
// components wake.
class ReflectOpTest : public ::testing::Test {
 protected:
  const ClassInfo& info() { return TuningProbe::StaticClass(); }
  Engine engine;
  // Has to stay below engine: members are initialised in the order they are declared, and this one
  // already uses the engine.
  TuningProbe* tuning = engine.world().CreateObject("car")->AddComponent<TuningProbe>();
};

TEST_F(ReflectOpTest, OperationsByNameTakeTheirArgument) {
  struct Case {
    const char* op;
    ArgKind arg;
    Value given;
  };
  // Reset must run first: it clears the starting 3 laps, so AddLaps with 4 ends at 4 and not at 7.
  const Case cases[] = {{"Reset", ArgKind::None, Value()},
                        {"AddLaps", ArgKind::Int, Value(std::int64_t{4})},
                        {"SetSpeed", ArgKind::Float, Value(0.25)},
                        {"Rename", ArgKind::String, Value("Cleo")}};
  for (const Case& c : cases) {
    const OpInfo* op = info().FindOp(c.op);
    ASSERT_NE(op, nullptr) << c.op;
    EXPECT_EQ(op->arg, c.arg) << c.op;
    EXPECT_FALSE(op->isStatic);
    op->invoke(tuning, c.given);
  }
  EXPECT_EQ(tuning->laps, 4);
  EXPECT_FLOAT_EQ(tuning->speed, 0.25f);
  EXPECT_EQ(tuning->driver, "Cleo");

  TuningProbe::raceCount = 0;
  const OpInfo* count = info().FindOp("CountRace");
  ASSERT_TRUE(count->isStatic);
  count->invokeStatic(Value());
  EXPECT_EQ(TuningProbe::raceCount, 1);
}

TEST_F(ReflectOpTest, ARoutineOperationStartsARoutineOnItsComponent) {
  info().FindOp("Celebrate")->invoke(tuning, Value());
  // No frame has run yet, so the routine's first part must already have been executed inside
  // invoke; the next frame takes it to its end.
  EXPECT_EQ(tuning->driver, "celebrating");
  EXPECT_EQ(engine.scheduler().RunningRoutines(), 1u);
  engine.Frame(kFrame);
  EXPECT_EQ(tuning->driver, "done");
}

TEST_F(ReflectOpTest, ADelayedCallMayNameAClassWideOperation) {
  TuningProbe::raceCount = 0;
  tuning->Invoke("CountRace", 0);
  engine.Frame(kFrame);
  EXPECT_EQ(TuningProbe::raceCount, 1);
}

TEST_F(ReflectOpTest, PresetsApplyBeforeTheFirstHookToTheClassAndItsDescendants) {
  engine.world().AddPreset({"TuningProbe", "speed", Value(9)});
  engine.world().AddPreset({"TuningProbe", "mode", Value("Racing")});

  // speedSeenByAwake holds the speed as Awake found it, which shows that the preset was applied in
  // time. The speed field alone could not tell a preset applied before the hook from one applied
  // after it.
  TuningProbe* loose = engine.world().CreateObject("loose")->AddComponent<TuningProbe>();
  EXPECT_FLOAT_EQ(loose->speedSeenByAwake, 9.0f) << "outside a build too";

  engine.world().BeginBuild();
  TuningProbe* built = engine.world().CreateObject("built")->AddComponent<TuningProbe>();
  FastTuningProbe* fast = engine.world().CreateObject("fast")->AddComponent<FastTuningProbe>();
  built->speed = 4;  // set by the builder: the preset still wins, as scene data would
  engine.world().EndBuild();
  EXPECT_FLOAT_EQ(built->speedSeenByAwake, 9.0f);
  // The preset names only TuningProbe, yet it reaches the derived class as well.
  EXPECT_FLOAT_EQ(fast->speedSeenByAwake, 9.0f);
  EXPECT_EQ(fast->mode, RaceMode::Racing);
  EXPECT_FLOAT_EQ(tuning->speed, 1.5f) << "components made before the preset keep their values";

  // Components made from here on start from the class's own default again, 1.5.
  engine.world().ClearPresets();
  EXPECT_FLOAT_EQ(engine.world().CreateObject("plain")->AddComponent<TuningProbe>()->speedSeenByAwake, 1.5f);
}

TEST_F(ReflectOpTest, PresetsWithUnknownNamesOrBadValuesAreLoggedAndChangeNothing) {
  ::testing::internal::CaptureStderr();
  // Four different mistakes: an unknown field, an unknown class, a class-wide field, which a
  // preset cannot set, and a value of the wrong type.
  engine.world().AddPreset({"TuningProbe", "sped", Value(9)});
  engine.world().AddPreset({"TurningProbe", "speed", Value(9)});
  engine.world().AddPreset({"TuningProbe", "raceCount", Value(9)});
  engine.world().AddPreset({"TuningProbe", "laps", Value("many")});
  // Made while the log is still being captured, so the messages are caught whether they are
  // written when a preset is added or when it is applied.
  TuningProbe* made = engine.world().CreateObject("made")->AddComponent<TuningProbe>();
  std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_THAT(log, HasSubstr("TuningProbe.sped"));
  EXPECT_THAT(log, HasSubstr("boost, laps, speed"));
  EXPECT_THAT(log, HasSubstr("unknown class TurningProbe"));
  EXPECT_THAT(log, HasSubstr("TuningProbe.raceCount"));
  EXPECT_THAT(log, HasSubstr("expected integer, found text \"many\""));
  EXPECT_EQ(made->laps, 3);
  EXPECT_FLOAT_EQ(made->speed, 1.5f);
}

}  // namespace
}  // namespace tr::coretest
