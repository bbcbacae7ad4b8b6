// Desktop input as the game sees it, from events pushed through SDL's own
// queue: multi-touch, the mouse as pointer and touch, taps shorter than a
// frame, the keyboard's driving keys and a game controller.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/sdl/DesktopInput.h"
#include "tests/platform/window/WindowTestKit.h"

namespace tr::testing {
namespace {

// Synthetic events go into SDL's queue, and Frame() polls them through DesktopInput, feeds Input
// and begins an input frame, after which the tests read the outcome. Phases, key edges and typed
// text last one frame, so which events are pushed between two Frame() calls is part of each
// scenario. SDL's subsystems and queue are shared by the suite, while the two input objects are
// new for each test. The controller test instead drives a virtual joystick, whose changes SDL
// itself turns into events.
constexpr Vec2 kScreen{1280, 720};

class InputInjectionTest : public ::testing::Test {
 protected:
  // The drivers are chosen first because SDL reads those environment variables when a subsystem
  // starts.
  static void SetUpTestSuite() {
    UseHeadlessFriendlyDrivers();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
  }
  static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER); }
  // The queue outlives a test, so leftovers from the previous one would otherwise arrive in this
  // test's first Frame().
  void SetUp() override { SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

  // SDL copies the event into its queue, so passing a local is fine; a result of 1 means it was
  // queued, 0 that a filter dropped it.
  static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
  // Positions are fractions of the window, 0..1, with y counted down from the top.
  static void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    Push(e);
  }
  static void MouseButton(bool down, int x, int y) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    Push(e);
  }
  // Only the scancode is filled in, so these tests rely on keys being recognised by physical
  // position, not by keysym.
  static void KeyEvent(bool down, SDL_Scancode code) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    Push(e);
  }
  // Delivers the queued events and runs one frame's worth of input.
  WindowRequests Frame() {
    WindowRequests requests;
    SDL_PumpEvents();
    SDL_Event e;
    while (SDL_PollEvent(&e)) desktop.Handle(e, requests);
    // Feed runs once the queue is drained and before BeginFrame, so the frame that begins already
    // shows this batch of events.
    desktop.Feed(input, kScreen, kScreen);
    input.BeginFrame();
    return requests;
  }

  DesktopInput desktop;
  Input input;
};

TEST_F(InputInjectionTest, TouchEventsBecomeNumberedTouchesWithPhases) {
  Finger(SDL_FINGERDOWN, 101, 0.25f, 0.5f);
  Finger(SDL_FINGERDOWN, 202, 0.75f, 0.25f);
  Frame();
  ASSERT_EQ(input.Touches().size(), 2u);
  EXPECT_EQ(input.Touches()[0].fingerId, 0);
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
  // 0.25 * 1280 = 320 and 0.5 * 720 = 360; for the second finger, 0.75 * 1280 = 960 and (1 - 0.25)
  // * 720 = 540.
  EXPECT_EQ(input.Touches()[0].position, (Vec2{320, 360}));
  EXPECT_EQ(input.Touches()[1].position, (Vec2{960, 540}));  // y counts up from the bottom

  Finger(SDL_FINGERMOTION, 202, 0.8f, 0.25f);
  Frame();
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Stationary);
  EXPECT_EQ(input.Touches()[1].phase, TouchPhase::Moved);
  // The finger moved 0.05 of the width: 0.05 * 1280 = 64 pixels, give or take float rounding.
  EXPECT_NEAR(input.Touches()[1].deltaPosition.x, 64, 0.01f);

  Finger(SDL_FINGERUP, 101, 0.25f, 0.5f);
  Frame();
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
  // An ended touch stays listed for one frame. Once it is gone, the remaining finger moves to
  // index 0 but keeps its number 1.
  Frame();
  ASSERT_EQ(input.Touches().size(), 1u);
  EXPECT_EQ(input.Touches()[0].fingerId, 1);
  // A new finger takes the lowest free number, like a phone.
  Finger(SDL_FINGERDOWN, 303, 0.1f, 0.1f);
  Frame();
  // Finger 1 is still down, yet the newcomer comes first: the list follows finger numbers here,
  // not order of arrival.
  EXPECT_EQ(input.Touches()[0].fingerId, 0);
}

TEST_F(InputInjectionTest, ATapShorterThanAFrameStillBeginsAndEnds) {
  // Both events land in one batch, so the release has to be held over to the next frame for Began
  // to be seen at all.
  Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);
  Finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
  Frame();
  ASSERT_EQ(input.Touches().size(), 1u);
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
  Frame();
  ASSERT_EQ(input.Touches().size(), 1u);
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
  Frame();
  EXPECT_TRUE(input.Touches().empty());
}

TEST_F(InputInjectionTest, TheMouseIsAPointerAndASingleTouch) {
  MouseButton(true, 100, 20);
  Frame();
  EXPECT_TRUE(input.MouseButtonDown(0));
  // Mouse rows count from the top too: 720 - 20 = 700.
  EXPECT_EQ(input.MousePosition(), (Vec2{100, 700}));
  ASSERT_EQ(input.Touches().size(), 1u);
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Began);
  MouseButton(false, 100, 20);
  Frame();
  EXPECT_TRUE(input.MouseButtonUp(0));
  EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
  // A click quicker than a frame is held for exactly one frame.
  MouseButton(true, 5, 5);
  MouseButton(false, 5, 5);
  Frame();
  EXPECT_TRUE(input.MouseButtonDown(0));
  Frame();
  EXPECT_TRUE(input.MouseButtonUp(0));
}

struct KeyCase {
  SDL_Scancode code;
  Key key;
};

// Inherits the fixture's Frame() and input objects, and runs its test once per KeyCase.
class KeyMappingTest : public InputInjectionTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyMappingTest, KeysReachTheGameAndTapsLastAFrame) {
  KeyEvent(true, GetParam().code);
  KeyEvent(false, GetParam().code);
  Frame();
  EXPECT_TRUE(input.IsKeyDown(GetParam().key));
  Frame();
  EXPECT_TRUE(input.IsKeyUp(GetParam().key));
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyMappingTest,
                         ::testing::Values(KeyCase{SDL_SCANCODE_ESCAPE, Key::Back}, KeyCase{SDL_SCANCODE_AC_BACK, Key::Back},
                                           KeyCase{SDL_SCANCODE_SPACE, Key::Space}, KeyCase{SDL_SCANCODE_UP, Key::Up},
                                           KeyCase{SDL_SCANCODE_A, Key::A}, KeyCase{SDL_SCANCODE_RETURN, Key::Return},
                                           KeyCase{SDL_SCANCODE_BACKSPACE, Key::Backspace}));

TEST_F(InputInjectionTest, ArrowsAndWasdDriveTheAxes) {
  KeyEvent(true, SDL_SCANCODE_RIGHT);
  KeyEvent(true, SDL_SCANCODE_W);
  Frame();
  EXPECT_EQ(input.Axis("Horizontal"), 1);
  EXPECT_EQ(input.Axis("Vertical"), 1);
  // Old keys are released in the same batch that presses their opposites, so both axes go from 1
  // to -1 with no frame at rest between. Each axis is driven once by an arrow and once by a
  // letter.
  KeyEvent(false, SDL_SCANCODE_RIGHT);
  KeyEvent(true, SDL_SCANCODE_A);
  KeyEvent(false, SDL_SCANCODE_W);
  KeyEvent(true, SDL_SCANCODE_DOWN);
  KeyEvent(true, SDL_SCANCODE_SPACE);
  Frame();
  EXPECT_EQ(input.Axis("Horizontal"), -1);
  EXPECT_EQ(input.Axis("Vertical"), -1);
  DesktopDriving drive = desktop.Driving();
  EXPECT_TRUE(drive.handbrake);
  EXPECT_EQ(drive.brake, 1);
}

TEST_F(InputInjectionTest, F11AsksForFullscreenAndClosingAsksToQuit) {
  KeyEvent(true, SDL_SCANCODE_F11);
  // The requests are local to each Frame() call, so a request shows only in the frame that handled
  // its event.
  EXPECT_TRUE(Frame().toggleFullscreen);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  EXPECT_TRUE(Frame().quit);
}

TEST_F(InputInjectionTest, TypedTextReachesTheInputOnce) {
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  SDL_strlcpy(typed.text.text, "h\xC3\xA9", sizeof typed.text.text);
  Push(typed);
  Frame();
  EXPECT_EQ(input.TypedText(), "h\xC3\xA9");
  Frame();
  EXPECT_EQ(input.TypedText(), "");
}

TEST_F(InputInjectionTest, AGameControllerSteersWithTheStickAndDrivesWithTheTriggers) {
  // The axis and button counts cover SDL's whole controller layout, so the SDL_CONTROLLER_ values
  // can serve directly as joystick indices below.
  int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                        SDL_CONTROLLER_BUTTON_MAX, 0);
  ASSERT_GE(index, 0) << SDL_GetError();
  SDL_Joystick* stick = SDL_JoystickOpen(index);
  ASSERT_NE(stick, nullptr) << SDL_GetError();
  Frame();  // the controller arrives
  ASSERT_EQ(desktop.ControllerCount(), 1);
  // A virtual joystick's full axis range maps onto a trigger's 0..1.
  constexpr Sint16 kReleased = -32768;
  // An untouched axis rests at 0, which on this range would be a half-pulled trigger, so the left
  // one is released explicitly before Vertical is read.
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, kReleased);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
  // The virtual setters only store values; the update turns them into joystick state and events
  // for Frame() to deliver.
  SDL_JoystickUpdate();
  Frame();
  EXPECT_NEAR(input.Axis("Horizontal"), 1, 0.01f);
  EXPECT_NEAR(input.Axis("Vertical"), 1, 0.01f);
  EXPECT_TRUE(input.IsKeyDown(Key::Return));
  // -16000 is about -0.49 of full travel. The checks accept -0.6 to -0.3, so they fix no exact
  // response curve.
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -16000);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, kReleased);
  SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767);
  SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_X, 1);
  SDL_JoystickUpdate();
  Frame();
  EXPECT_LT(input.Axis("Horizontal"), -0.3f);
  EXPECT_GT(input.Axis("Horizontal"), -0.6f);
  EXPECT_NEAR(input.Axis("Vertical"), -1, 0.01f);
  EXPECT_TRUE(desktop.Driving().handbrake);
  SDL_JoystickClose(stick);
  // The stick was still held left when it was detached, so the final zero shows that a departed
  // controller stops steering.
  SDL_JoystickDetachVirtual(index);
  Frame();
  EXPECT_EQ(desktop.ControllerCount(), 0);
  EXPECT_EQ(input.Axis("Horizontal"), 0);
}

}  // namespace
}  // namespace tr::testing
