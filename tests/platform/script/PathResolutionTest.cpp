// How paths reach the game: class-wide fields, the live instance, walks
// through references, lists, vector and colour parts, built-in properties of
// objects and widgets, and the failures the running game decides.
#include <gtest/gtest.h>

#include "platform/ui/Slider.h"
#include "tests/platform/script/ScriptTestKit.h"

namespace scripttest {
namespace {

// Each group of lines must hold; a failure names its line in `errors`.
TEST_F(ScriptFixture, PathsReadAndWriteWhatTheyName) {
  const char* groups[] = {
      // class-wide fields, before start too
      "set ScriptTarget.motto \"calm\"\nexpect ScriptTarget.motto == \"calm\"\nset ScriptTarget.counter 4\n"
      "start\nexpect ScriptTarget.counter == 4\n",
      // the live instance by its class-wide reference, and the only live component of a class without one
      "start\nset ScriptTarget.number 9\nexpect ScriptTarget.number == 9\nset ScriptLoner.level 4\n"
      "expect ScriptLoner.level == 4\n",
      // steps through component references, both ways round
      "start\nset ScriptTarget.loner.level 6\nexpect ScriptLoner.level == 6\nexpect ScriptLoner.back.loner.level == 6\n"
      "set ScriptLoner.back.title \"via loner\"\nexpect ScriptTarget.title == \"via loner\"\n",
      // lists: count, [i], element writes, object elements by name
      "start\nexpect ScriptTarget.numbers.count == 3\nexpect ScriptTarget.numbers[1] == 20\n"
      "set ScriptTarget.numbers[1] 25\nexpect ScriptTarget.numbers == [10, 25, 30]\n"
      "expect ScriptTarget.markers[1].name == \"MarkerB\"\nexpect ScriptTarget.markers[0] == \"MarkerA\"\n"
      "set ScriptTarget.numbers [1]\nexpect ScriptTarget.numbers.count == 1\n",
      // vector and colour parts, written back through the whole value
      "start\nset ScriptTarget.offset (1, 2, 3)\nset ScriptTarget.offset.y 5\nexpect ScriptTarget.offset == (1, 5, 3)\n"
      "expect ScriptTarget.offset.z == 3\nexpect ScriptTarget.tint.g == 0.5\nset ScriptTarget.tint.a 0.5\n"
      "expect ScriptTarget.tint == (0.25, 0.5, 0.75, 0.5)\n",
      // enumerations by number or by name
      "start\nset ScriptTarget.mood Angry\nexpect ScriptTarget.mood == Angry\nexpect ScriptTarget.mood == 3\n"
      "set ScriptTarget.mood 0\nexpect ScriptTarget.mood == \"Calm\"\n",
      // object built-ins: transform, names, tags; on the live instance's own object too
      "start\nexpect ScriptTarget.panel.localPosition == (1, 2, 3)\nset ScriptTarget.position (10, 0, 0)\n"
      "expect ScriptTarget.panel.position == (11, 2, 3)\nset ScriptTarget.panel.eulerAngles (0, -90, 0)\n"
      "expect ScriptTarget.panel.eulerAngles == (0, 270, 0) ~ 0.01\nset ScriptTarget.panel.localScale.x 2\n"
      "expect ScriptTarget.panel.localScale == (2, 1, 1)\nexpect ScriptTarget.name == \"Target\"\n"
      "expect ScriptTarget.loner.tag == \"Lonely\"\nset ScriptTarget.panel.name \"Renamed\"\n"
      "expect ScriptTarget.panel == \"Renamed\"\n",
      // `active`: written as active-self, read as active in hierarchy
      "start\nset ScriptTarget.active false\nexpect ScriptTarget.panel inactive\nexpect ScriptTarget.panel.active == false\n"
      "set ScriptTarget.active true\nexpect ScriptTarget.panel active\nset ScriptTarget.panel.active false\n"
      "expect ScriptTarget.panel inactive\nexpect ScriptTarget active\n",
      // a registered field wins over the built-in of the same name
      "start\nexpect ScriptLoner.name == \"registered\"\nexpect ScriptTarget.loner.name == \"registered\"\n",
      // widget properties: the component's own field, else the first widget of the object with it
      "start\nexpect ScriptTarget.label.text == \"Level 12\"\nexpect ScriptTarget.label.alpha == 1\n"
      "expect ScriptTarget.button.interactable == true\nexpect ScriptTarget.volume.value == 0\n"
      "expect ScriptTarget.volume.interactable == true\nset ScriptTarget.volume.color (1, 0, 0, 0.5)\n"
      "expect ScriptTarget.volume.alpha == 0.5\nset ScriptTarget.label.alpha 0.25\n"
      "expect ScriptTarget.label.color.a == 0.25\nexpect ScriptTarget.volume.fillAmount == 1\n",
      // a bare class names its live instance
      "start\nexpect ScriptTarget active\nexpect ScriptTarget == \"Target\"\n",
  };
  for (const char* group : groups) {
    EXPECT_EQ(Run(group), 0) << group << errors;
  }
}

TEST_F(ScriptFixture, WidgetSettersRunTheirChangeHandlers) {
  ASSERT_EQ(Run("start\nset ScriptTarget.volume.value 0.75\nset ScriptTarget.slider.value 2\n"), 0) << errors;
  auto* target = ScriptTarget::instance;
  ASSERT_NE(target, nullptr);
  EXPECT_EQ(target->sliderChanges, (std::vector<float>{0.75f, 1.0f}));  // clamped to max, as the widget does
  EXPECT_FLOAT_EQ(target->slider->value(), 1.0f);
}

TEST_F(ScriptFixture, WhatTheRunningGameDecidesFailsTheLineAndTheSessionGoesOn) {
  const struct {
    const char* script;
    const char* message;
  } cases[] = {
      {"expect ScriptTarget.number == 0", "lab.tscript:1: expected a live ScriptTarget, found none"},
      {"start Crowd\nexpect ScriptLoner.level == 0",
       "lab.tscript:2: expected one live ScriptLoner, found 2 (on \"LonerOne\", \"LonerTwo\")"},
      {"start\nexpect ScriptTarget.nothing.number == 0",
       "lab.tscript:2: expected ScriptTarget.nothing to refer to something, found null"},
      {"start\nexpect ScriptTarget.numbers[5] == 1",
       "lab.tscript:2: expected an index below 3 in ScriptTarget.numbers, found [5]"},
      {"start\nset ScriptTarget.numbers[3] 1", "lab.tscript:2: expected an index below 3 in ScriptTarget.numbers"},
      {"start\nexpect ScriptTarget.button.text == \"Play\"",
       "lab.tscript:2: expected a widget with \"text\" on \"PlayButton\", found RectTransform, Image, Button"},
      {"start\nset ScriptTarget.numbers.count 1",
       "lab.tscript:2: expected something that can be written at ScriptTarget.numbers.count, found a read-only value"},
      {"start\nset ScriptTarget.volume.value \"far\"",
       "lab.tscript:2: expected number for ScriptTarget.volume.value, found text \"far\""},
  };
  for (const auto& c : cases) {
    std::string script = std::string(c.script) + "\nexpect ScriptTarget.motto == \"steady\"\n";
    EXPECT_EQ(Run(script), 1) << c.script;
    EXPECT_NE(errors.find(c.message), std::string::npos) << c.script << "\n" << errors;
    // the failure is traced and the check after it still ran and held
    std::vector<std::string> checks = TraceLines("expect");
    ASSERT_EQ(checks.size(), 2u) << c.script;
    EXPECT_NE(checks[0].find("\"fail\"]"), std::string::npos) << checks[0];
    EXPECT_NE(checks[1].find("\"pass\"]"), std::string::npos) << checks[1];
  }
}

}  // namespace
}  // namespace scripttest
