// onClick bindings by name: the argument is coerced to what the operation
// takes, bad names and arguments are logged and skipped, and a button that is
// not interactable (itself or through a canvas group) runs nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/ui/UiTestKit.h"
#include "platform/core/Register.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Slider.h"

namespace tr::testing {
namespace {

// Records what the bindings called.
class UiBindingProbe : public Component {
  TR_COMPONENT(UiBindingProbe)

 public:
  void Ping() { calls.push_back("Ping"); }
  void TakeInt(int v) { calls.push_back("TakeInt " + std::to_string(v)); }
  void TakeFloat(float v) { calls.push_back("TakeFloat " + FormatNumber(v)); }
  void TakeString(std::string v) { calls.push_back("TakeString " + v); }
  // Holds the calls in order, each with its argument as it arrived, so a test sees the value after
  // coercion and not the one the binding was given.
  std::vector<std::string> calls;
};

// These strings are the names a binding can use. "Launch" is not among them, which makes it the
// unknown operation in the test of bad bindings.
TR_REGISTER(UiBindingProbe, Component) {
  r.Op("Ping", &UiBindingProbe::Ping);
  r.Op("TakeInt", &UiBindingProbe::TakeInt);
  r.Op("TakeFloat", &UiBindingProbe::TakeFloat);
  r.Op("TakeString", &UiBindingProbe::TakeString);
}

class ButtonBindingTest : public ::testing::Test {
 protected:
  ButtonBindingTest() {
    // The three components sit on separate objects of one world, so a binding on the button
    // reaches the probe through its target pointer.
    events = scene.engine.world().CreateObject("EventSystem")->AddComponent<EventSystem>();
    probe = scene.engine.world().CreateObject("Probe")->AddComponent<UiBindingProbe>();
    button = scene.Panel("Play", nullptr)->AddComponent<Button>();
  }

  // Clicks the button and returns what the log said meanwhile.
  std::string ClickAndReadLog() {
    ::testing::internal::CaptureStderr();
    // The bindings run inside this call, so what they log falls within the capture.
    events->Click(button->gameObject());
    return ::testing::internal::GetCapturedStderr();
  }

  UiScene scene;
  EventSystem* events = nullptr;
  UiBindingProbe* probe = nullptr;
  Button* button = nullptr;
};

TEST_F(ButtonBindingTest, ArgumentsAreCoercedToTheOperation) {
  struct Case {
    const char* operation;
    Value argument;
    const char* call;
  };
  // A whole number may change between int and float, so 3.0 reaches TakeInt as 3. The test below
  // has 2.5 refused, as it would lose its fraction.
  const std::vector<Case> cases = {
      {"Ping", Value(), "Ping"},
      {"Ping", Value(5), "Ping"},  // an argument the operation does not take is dropped
      {"TakeInt", Value(7), "TakeInt 7"},
      {"TakeInt", Value(3.0), "TakeInt 3"},
      {"TakeFloat", Value(2.5), "TakeFloat 2.5"},
      {"TakeFloat", Value(4), "TakeFloat 4"},
      {"TakeString", Value("level 3"), "TakeString level 3"},
  };
  for (const Case& c : cases) {
    // One probe serves all cases, so the calls of the last one have to go first.
    probe->calls.clear();
    button->onClick.bindings = {ButtonBinding(probe, c.operation, c.argument)};
    events->Click(button->gameObject());
    EXPECT_EQ(probe->calls, (std::vector<std::string>{c.call})) << c.operation << " " << c.argument.ToString();
  }
}

TEST_F(ButtonBindingTest, BadBindingsAreLoggedAndTheRestStillRun) {
  int codeCalls = 0;
  button->onClick.AddListener([&] { ++codeCalls; });
  // An unknown name, a fraction for an int, a number for a string and a missing target come before
  // the one good binding. Its "Ping" shows that a skipped binding does not end the loop.
  button->onClick.bindings = {
      ButtonBinding(probe, "Launch"),
      ButtonBinding(probe, "TakeInt", Value(2.5)),
      ButtonBinding(probe, "TakeString", Value(1)),
      ButtonBinding(nullptr, "Ping"),
      ButtonBinding(probe, "Ping"),
  };
  std::string log = ClickAndReadLog();
  EXPECT_THAT(log, ::testing::HasSubstr("Launch"));
  EXPECT_THAT(log, ::testing::HasSubstr("TakeInt"));
  EXPECT_THAT(log, ::testing::HasSubstr("TakeString"));
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Ping"}));
  EXPECT_EQ(codeCalls, 1);
}

TEST_F(ButtonBindingTest, NotInteractableRunsNothing) {
  int codeCalls = 0;
  button->onClick.AddListener([&] { ++codeCalls; });
  button->onClick.bindings = {ButtonBinding(probe, "Ping")};

  SetReflected(*button, "interactable", false);
  events->Click(button->gameObject());
  // Press goes to the button directly, so the button has to check the flag itself and not leave
  // that to the event system.
  button->Press();
  // The button's own flag is on again before the group's goes off, so the next click is stopped by
  // the group alone.
  SetReflected(*button, "interactable", true);
  auto* group = scene.canvas->AddComponent<CanvasGroup>();
  group->interactable = false;
  events->Click(button->gameObject());
  EXPECT_TRUE(probe->calls.empty());
  EXPECT_EQ(codeCalls, 0);
  EXPECT_EQ(button->TransitionColor(), button->disabledColor);

  group->interactable = true;
  events->Click(button->gameObject());
  // Exactly one call shows that the blocked clicks were dropped and not saved up until the button
  // worked again.
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"Ping"}));
  EXPECT_EQ(codeCalls, 1);
}

// A value event hands its value to bindings that leave the argument empty.
TEST_F(ButtonBindingTest, ValueEventsPassTheirValueToOpenBindings) {
  auto* slider = scene.Panel("Volume", nullptr)->AddComponent<Slider>();
  // The maximum is set first so that 6.5 lies within the range.
  slider->SetMaxValue(10);
  slider->onValueChanged.bindings = {ButtonBinding(probe, "TakeFloat"), ButtonBinding(probe, "TakeInt", Value(1))};
  // Setting the value is what fires the event. TakeFloat has no argument and receives 6.5, while
  // TakeInt keeps its own 1.
  SetReflected(*slider, "value", 6.5);
  EXPECT_EQ(probe->calls, (std::vector<std::string>{"TakeFloat 6.5", "TakeInt 1"}));
}

}  // namespace
}  // namespace tr::testing
