// Reflection of fields: writing and reading every supported type by name,
// the errors for wrong values and unknown names, class-wide fields.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "tests/platform/core/TuningProbe.h"

namespace tr::coretest {
namespace {

using ::testing::HasSubstr;

// Reaches the members of TuningProbe by text name and checks both the typed member and the text
// read back. Set finds the field, coerces the value to the field's type and only then calls the
// setter, so a refused value never reaches the component; Read goes the other way and returns
// text. Instance fields act on the one component on "car", while "target" and its probe give
// reference fields something to point at. Class-wide members outlive a single test, so the test
// that writes them also takes care of their state.
class ReflectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TheJournal().Clear();
    tuning = engine.world().CreateObject("car")->AddComponent<TuningProbe>();
    targetObject = engine.world().CreateObject("target");
    targetProbe = targetObject->AddComponent<Probe>();
  }
  const ClassInfo& info() { return TuningProbe::StaticClass(); }
  // Sets a field by name the way scene data and scripts do; false and the error if refused.
  bool Set(std::string_view fieldName, const Value& value, std::string* error = nullptr) {
    const FieldInfo* field = info().FindField(fieldName);
    if (!field) {
      if (error) *error = "no field";
      return false;
    }
    Value coerced;
    std::string why;
    // Checks and converts in one step: on success coerced holds the value in the field's own form,
    // such as 2 for the mode name "Racing"; on failure why holds the reason.
    if (!CoerceValue(field->type, value, coerced, why)) {
      if (error) *error = why;
      return false;
    }
    // A class-wide field belongs to no component, so its setter takes only the value.
    if (field->isStatic) {
      field->setStatic(coerced);
    } else {
      field->set(tuning, coerced);
    }
    return true;
  }
  std::string Read(std::string_view fieldName) {
    const FieldInfo* field = info().FindField(fieldName);
    if (!field) return "no field";
    // The result is the Value's text form, so strings come back with their quotes.
    return (field->isStatic ? field->getStatic() : field->get(tuning)).ToString();
  }

  Engine engine;
  TuningProbe* tuning = nullptr;
  Object* targetObject = nullptr;
  Probe* targetProbe = nullptr;
};

TEST_F(ReflectTest, WritesAndReadsBackEverySupportedType) {
  struct Case {
    const char* field;
    Value given;
    const char* readBack;
  };
  // The cases run in order on the same component. Whole numbers such as 12.0 pass as integers, and
  // an enum field takes either a listed name or its number but reads back as the number.
  const Case cases[] = {
      {"boost", true, "true"},
      {"laps", 7, "7"},
      {"laps", 12.0, "12"},
      {"speed", 2.5, "2.5"},
      {"speed", 3, "3"},
      {"speed", 0.1, "0.1"},
      {"speed", 72.0f, "72"},
      {"driver", "Bob", "\"Bob\""},
      {"mode", "Racing", "2"},
      {"mode", 5, "5"},
      {"offset", Vec3{1, -2, 0.5f}, "(1, -2, 0.5)"},
      {"tint", Color{1, 0.5f, 0, 1}, "(1, 0.5, 0, 1)"},
      {"target", static_cast<Object*>(nullptr), "null"},
      {"checkpoints", ValueList{1, 2, 3}, "[1, 2, 3]"},
      {"checkpoints", ValueList{}, "[]"},
      {"names", ValueList{"a", "b"}, "[\"a\", \"b\"]"},
      {"path", ValueList{Vec3{1, 2, 3}}, "[(1, 2, 3)]"},
      {"grip", 2.0, "1"},  // through the setter, which clamps
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.given.ToString());
    std::string error;
    EXPECT_TRUE(Set(c.field, c.given, &error)) << error;
    EXPECT_EQ(Read(c.field), c.readBack);
  }
  // The last value given to mode was the number 5, which is Finished.
  EXPECT_EQ(tuning->mode, RaceMode::Finished);
  EXPECT_FLOAT_EQ(tuning->grip, 1.0f);
}

TEST_F(ReflectTest, ReferencesAcceptObjectsAndComponents) {
  ASSERT_TRUE(Set("target", targetObject));
  EXPECT_EQ(tuning->target, targetObject);
  ASSERT_TRUE(Set("target", static_cast<Component*>(targetProbe)));
  EXPECT_EQ(tuning->target, targetObject) << "a component stands for its object";
  // The field wants a Probe, so the object given is searched for one.
  ASSERT_TRUE(Set("probe", targetObject));
  EXPECT_EQ(tuning->probe, targetProbe) << "an object stands for its component of that class";
  ASSERT_TRUE(Set("probe", static_cast<Component*>(nullptr)));
  EXPECT_EQ(tuning->probe, nullptr);
  ASSERT_TRUE(Set("probe", static_cast<Component*>(targetProbe)));
  // The text names the object that owns the component, since components have no name of their own
  // here.
  EXPECT_EQ(Read("probe"), "component of \"target\"");
  EXPECT_EQ(Read("target"), "object \"target\"");
}

TEST_F(ReflectTest, RefusesValuesOfTheWrongKindAndSaysWhy) {
  Object* bare = engine.world().CreateObject("bare");
  struct Case {
    const char* field;
    Value given;
    const char* because;
  };
  // Enum numbers must match a listed value exactly: 3 lies between Racing = 2 and Finished = 5 and
  // is still refused. One bad element refuses a whole list, and the error describes that element.
  const Case cases[] = {
      {"boost", 1, "expected bool, found integer 1"},
      {"laps", 2.5, "expected integer, found number 2.5"},
      {"laps", "three", "expected integer, found text \"three\""},
      {"speed", "fast", "expected number"},
      {"driver", 4, "expected text"},
      {"mode", "Flying", "Idle = 0, Racing = 2, Finished = 5"},
      {"mode", 3, "Idle = 0, Racing = 2, Finished = 5"},
      {"mode", 2.5, "RaceMode (Idle = 0"},
      {"offset", 1, "expected vector"},
      {"tint", Vec3{}, "expected colour"},
      {"target", 3, "expected object reference"},
      {"probe", bare, "object \"bare\" has no Probe"},
      {"probe", static_cast<Component*>(tuning), "expected reference to Probe"},
      {"checkpoints", 5, "expected list of integer"},
      {"checkpoints", ValueList{1, "x"}, "expected integer, found text \"x\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.given.ToString());
    std::string error;
    EXPECT_FALSE(Set(c.field, c.given, &error));
    EXPECT_THAT(error, HasSubstr(c.because));
  }
  // 3 and Idle are the values a new component starts with.
  EXPECT_EQ(tuning->laps, 3) << "refused values change nothing";
  EXPECT_EQ(tuning->mode, RaceMode::Idle);
}

TEST_F(ReflectTest, UnknownNamesFindNothingAndTheClassSaysWhatExists) {
  EXPECT_EQ(info().FindField("sped"), nullptr);
  EXPECT_EQ(info().FindOp("Rest"), nullptr);
  EXPECT_THAT(info().DescribeFields(), HasSubstr("boost, laps, speed, driver, mode, offset, tint, target, probe"));
  EXPECT_THAT(info().DescribeOps(), HasSubstr("Reset, AddLaps, SetSpeed, Rename, Celebrate, CountRace"));
  // Compared by address: the registry must hand out the very description that StaticClass returns,
  // not an equal copy.
  EXPECT_EQ(ClassRegistry::Get().Find("TuningProbe"), &info());
  EXPECT_EQ(ClassRegistry::Get().Find("TurningProbe"), nullptr);
  EXPECT_THAT(ClassRegistry::Get().DescribeClasses(), HasSubstr("TuningProbe"));
}

TEST_F(ReflectTest, DerivedClassesFindTheirBasesFieldsAndOps) {
  const ClassInfo& fast = FastTuningProbe::StaticClass();
  EXPECT_TRUE(fast.IsA(info()));
  EXPECT_TRUE(fast.IsA(Component::StaticClass()));
  EXPECT_FALSE(info().IsA(fast));
  EXPECT_NE(fast.FindField("speed"), nullptr);
  EXPECT_NE(fast.FindOp("Reset"), nullptr);
  // The factory returns a plain Component pointer, so the cast proves which class was really
  // built, and Class() must describe that class rather than its base.
  Component* made = fast.factory(*engine.world().CreateObject("made"));
  ASSERT_NE(dynamic_cast<FastTuningProbe*>(made), nullptr);
  EXPECT_EQ(&made->Class(), &fast);
}

TEST_F(ReflectTest, ClassWideFieldsAndConstants) {
  // Static members keep their values between tests in the same process, so this one sets its
  // starting point, and muted is put back at the end.
  TuningProbe::raceCount = 0;
  EXPECT_TRUE(info().FindField("raceCount")->isStatic);
  ASSERT_TRUE(Set("raceCount", 4));
  EXPECT_EQ(TuningProbe::raceCount, 4);
  EXPECT_EQ(Read("raceCount"), "4");
  ASSERT_TRUE(Set("muted", true));
  EXPECT_TRUE(TuningProbe::muted);
  EXPECT_EQ(Read("maxLaps"), "9");
  ::testing::internal::CaptureStderr();
  // The value 3 is a valid integer, so coercion lets it through and the refusal comes from the
  // setter. That only logs, which is why the test reads the log and the field instead of Set's
  // result.
  Set("maxLaps", 3);
  EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("\"maxLaps\" is a constant"));
  EXPECT_EQ(Read("maxLaps"), "9");
  TuningProbe::muted = false;
}

}  // namespace
}  // namespace tr::coretest
