// Pointer routing: the top-most raycast target under the pointer gets the
// press (canvases by sortingOrder, later siblings and children on top), events
// bubble to the nearest handler, and a click needs the down and the up on the
// same widget.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/ui/UiTestKit.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace tr::testing {
namespace {

// Drives real engine frames with simulated mouse and touch input, and checks which widget
// EventSystem picks and what that widget then does. The fixture sets up one EventSystem beside a
// UiScene, and each button appends its name to a shared click list, so one comparison shows both
// who was clicked and in what order. Input is only queued by the helpers and takes effect in the
// frame they run afterwards, so every move, press and release gets a frame of its own. Positions
// are in pixels with y pointing up, on a 1280x720 screen.
constexpr Vec2 kCentre{640, 360};
constexpr Vec2 kCorner{20, 20};

const Placement kFullScreen{{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}};
const Placement kMiddle{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 100}};

class EventSystemTest : public ::testing::Test {
 protected:
  EventSystemTest() {
    events = scene.engine.world().CreateObject("EventSystem")->AddComponent<EventSystem>();
  }

  // A button that records its clicks under its name.
  Button* MakeButton(const std::string& name, Object* parent, const Placement& placement) {
    // Panel adds the Image that gives the pointer something to hit. The handler below captures a
    // copy of the name, since it runs long after the argument is gone.
    auto* button = scene.Panel(name, parent, placement)->AddComponent<Button>();
    button->onClick.AddListener([this, name] { clicks.push_back(name); });
    return button;
  }

  void MouseTo(Vec2 position) {
    scene.engine.input().SetMousePosition(position);
    scene.Frames(1);
  }
  void MouseButton(bool down) {
    scene.engine.input().SetMouseButton(0, down);
    scene.Frames(1);
  }
  // Three frames: move, press, release. Sending down and up within one frame would leave the press
  // no frame in which to be seen.
  void ClickAt(Vec2 position) {
    MouseTo(position);
    MouseButton(true);
    MouseButton(false);
  }
  // Asks for the hit directly, without moving the mouse or running a frame, so a test can change a
  // widget and look again at once.
  std::string NameAt(Vec2 position) const {
    Object* hit = events->WidgetAt(position);
    return hit ? hit->name : "nothing";
  }

  std::vector<std::string> clicks;  // outlives the scene that calls into it
  UiScene scene;
  EventSystem* events = nullptr;
};

TEST_F(EventSystemTest, HigherSortingOrderCanvasIsOnTop) {
  MakeButton("backdrop", nullptr, kFullScreen);
  Object* popup = scene.MakeCanvas("Popup", 5);
  MakeButton("ok", popup, kMiddle);

  // The popup's button covers only the middle, so the corner click falls through to the lower
  // canvas: an empty part of a higher canvas does not block.
  ClickAt(kCentre);
  ClickAt(kCorner);
  EXPECT_EQ(clicks, (std::vector<std::string>{"ok", "backdrop"}));

  popup->GetComponent<Canvas>()->sortingOrder = -1;
  EXPECT_EQ(NameAt(kCentre), "backdrop");
  popup->GetComponent<Canvas>()->sortingOrder = 0;
  EXPECT_EQ(NameAt(kCentre), "ok") << "equal orders: the later canvas is on top";
}

TEST_F(EventSystemTest, LaterSiblingsAndChildrenAreOnTop) {
  Object* first = scene.Panel("first", nullptr, kMiddle);
  Object* second = scene.Panel("second", nullptr, kMiddle);
  EXPECT_EQ(NameAt(kCentre), "second");
  // Stretched over a parent that is itself 200x100, kFullScreen gives the child just that area,
  // which is why kCorner still hits nothing at the end.
  scene.Panel("child of first", first, kFullScreen);
  EXPECT_EQ(NameAt(kCentre), "second") << "a child is above its parent, not above the parent's later sibling";
  scene.Panel("child of second", second, kFullScreen);
  EXPECT_EQ(NameAt(kCentre), "child of second");
  EXPECT_EQ(NameAt(kCorner), "nothing");
}

TEST_F(EventSystemTest, WidgetsThatDoNotTakeRaycastsLetThePointerThrough) {
  MakeButton("below", nullptr, kFullScreen);
  Object* cover = scene.Panel("cover", nullptr, kFullScreen);
  Image* coverImage = cover->GetComponent<Image>();

  // Four separate ways to let the pointer through are tried in turn. Each is undone before the
  // next, so every "below" comes from one cause alone, and the last check shows that the cover
  // blocks again once all are restored.
  coverImage->raycastTarget = false;
  EXPECT_EQ(NameAt(kCentre), "below");
  coverImage->raycastTarget = true;
  cover->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_EQ(NameAt(kCentre), "below");
  cover->GetComponent<CanvasGroup>()->blocksRaycasts = true;
  coverImage->SetEnabled(false);
  EXPECT_EQ(NameAt(kCentre), "below");
  coverImage->SetEnabled(true);
  cover->SetActive(false);
  EXPECT_EQ(NameAt(kCentre), "below");
  cover->SetActive(true);
  EXPECT_EQ(NameAt(kCentre), "cover");
}

TEST_F(EventSystemTest, PressesOnALabelBubbleToItsButton) {
  Button* button = MakeButton("start", nullptr, kMiddle);
  // The label fills the button and lies above it, so it takes the raycast itself. It handles no
  // press, which leaves the button to be found by going up the parents.
  scene.Widget("label", &button->gameObject(), kFullScreen)->AddComponent<Text>()->text = "Start";
  ASSERT_EQ(NameAt(kCentre), "label");

  MouseTo(kCentre);
  MouseButton(true);
  EXPECT_TRUE(button->isPressed());
  EXPECT_EQ(button->TransitionColor(), button->pressedColor);
  MouseButton(false);
  EXPECT_FALSE(button->isPressed());
  EXPECT_EQ(clicks, (std::vector<std::string>{"start"}));
}

TEST_F(EventSystemTest, ClickNeedsDownAndUpOnTheSameWidget) {
  // The anchors split the screen at half its width: this button spans x 0..640 and the other
  // 640..1280, so x = 100 and x = 1100 fall on different widgets.
  Button* left = MakeButton("left", nullptr, {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {}, {0, 0}});
  MakeButton("right", nullptr, {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}});

  MouseTo({100, 300});
  MouseButton(true);
  MouseTo({1100, 300});  // slides off onto the other button
  MouseButton(false);
  EXPECT_TRUE(clicks.empty());
  EXPECT_FALSE(left->isPressed()) << "the widget that got the down still gets the up";

  MouseTo({1100, 300});
  MouseButton(true);
  MouseButton(false);
  EXPECT_EQ(clicks, (std::vector<std::string>{"right"}));
}

TEST_F(EventSystemTest, TouchesAreRoutedByFinger) {
  MakeButton("left", nullptr, {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {}, {0, 0}});
  MakeButton("right", nullptr, {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}});
  Input& input = scene.engine.input();
  auto touch = [](int finger, TouchPhase phase, Vec2 at) {
    Touch t;
    t.fingerId = finger;
    t.phase = phase;
    t.position = at;
    return t;
  };

  // Both fingers go down in the same frame on different halves. Were presses not kept per finger,
  // one would overwrite the other.
  input.SetTouches({touch(1, TouchPhase::Began, {100, 100}), touch(2, TouchPhase::Began, {1000, 100})});
  scene.Frames(1);
  input.SetTouches({touch(1, TouchPhase::Ended, {100, 100}), touch(2, TouchPhase::Canceled, {1000, 100})});
  scene.Frames(1);
  // The ended touches are taken away and one more frame run, so a click that came late or twice
  // would show in the list too.
  input.SetTouches({});
  scene.Frames(1);
  EXPECT_EQ(clicks, (std::vector<std::string>{"left"})) << "a canceled touch gets no click";
}

TEST_F(EventSystemTest, DragGoesToThePressedWidget) {
  // The pivot on the left edge and the offset of -200 put that edge at 640 - 200 = 440. A pointer
  // at x = 740 is then 300 of 400 units along, which gives 0.75.
  auto* slider = scene.Panel("slider", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {-200, 0}, {400, 40}})
                     ->AddComponent<Slider>();  // spans x 440..840
  MouseTo({440, 360});
  MouseButton(true);
  EXPECT_FLOAT_EQ(slider->value(), 0);
  MouseTo({740, 360});
  EXPECT_FLOAT_EQ(slider->value(), 0.75f);
  // The point is outside the slider both ways, since its height covers only y 340..380. The value
  // still follows, and stops at the upper end.
  MouseTo({1200, 600});  // off the slider, still dragging it
  EXPECT_FLOAT_EQ(slider->value(), 1);
  MouseButton(false);
}

TEST_F(EventSystemTest, PressSelectsTheWidgetAndPressingNothingClearsIt) {
  auto* field = scene.Panel("name", nullptr, kMiddle)->AddComponent<InputField>();
  ClickAt(kCentre);
  EXPECT_EQ(events->currentSelectedGameObject(), &field->gameObject());
  EXPECT_EQ(GetReflected(*events, "currentSelectedGameObject").As<Object*>(), &field->gameObject());
  ClickAt(kCorner);
  EXPECT_EQ(events->currentSelectedGameObject(), nullptr);

  // Selecting by call and then destroying the object checks that the selection does not keep
  // pointing at a widget that is gone.
  events->SetSelectedGameObject(&field->gameObject());
  scene.engine.world().Destroy(&field->gameObject());
  scene.Frames(1);
  EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, ScriptedClickOnAnInactiveWidgetDoesNothing) {
  Button* button = MakeButton("hidden", nullptr, kMiddle);
  button->gameObject().SetActive(false);
  // Click skips the raycast that would have passed over a hidden widget, so it has to check for
  // itself. It must neither run the handler nor select the button.
  events->Click(button->gameObject());
  EXPECT_TRUE(clicks.empty());
  EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
}

}  // namespace
}  // namespace tr::testing
