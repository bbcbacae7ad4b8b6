// The desktop pointer reaching widgets through the event system: a mouse
// click on a button clicks it once (the mouse is both the pointer and a
// touch, and must not count twice), and a finger tap clicks it too.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/sdl/DesktopInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/window/WindowTestKit.h"

namespace tr::testing {
namespace {

class PointerToWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseHeadlessFriendlyDrivers();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    World& world = engine.world();
    world.CreateObject("EventSystem")->AddComponent<EventSystem>();
    Object* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    Object* widget = world.CreateObject("Button", canvas);
    auto* rect = widget->AddComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {0, 0});
    rect->pivot = {0, 0};
    rect->anchoredPosition = {100, 100};
    rect->sizeDelta = {200, 100};
    widget->AddComponent<Image>();
    widget->AddComponent<Button>()->onClick.AddListener([this] { ++clicks; });
    engine.Frame(1.0 / 60);
  }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_EVENTS); }

  void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1); }
  void Frame() {
    WindowRequests requests;
    SDL_Event e;
    while (SDL_PollEvent(&e)) desktop.Handle(e, requests);
    desktop.Feed(engine.input(), {1280, 720}, {1280, 720});
    engine.Frame(1.0 / 60);
  }

  Engine engine;
  DesktopInput desktop;
  int clicks = 0;
};

TEST_F(PointerToWidgetTest, AMouseClickClicksOnce) {
  for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 200;
    e.button.y = 720 - 150;  // window rows count from the top
    Push(e);
    Frame();
  }
  Frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerToWidgetTest, AFingerTapClicksOnce) {
  for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 5;
    e.tfinger.x = 200.0f / 1280;
    e.tfinger.y = 1 - 150.0f / 720;
    Push(e);
    Frame();
  }
  Frame();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace tr::testing
