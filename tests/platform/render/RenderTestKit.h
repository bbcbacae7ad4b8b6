#pragma once
// A real window shared by a test suite and a fresh engine per test: build a
// small scene, draw it, and look at the pixels.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/World.h"
#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/GameWindow.h"
#include "tests/platform/window/WindowTestKit.h"

namespace tr::testing {

class RenderFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;

  // Draws the world as it stands and returns the frame.
  Picture Capture();
  // A screen-space canvas covering the window.
  Object* MakeCanvas();
  // A widget with a RectTransform at a pixel rectangle of the 1280x720 reference screen.
  Object* MakeWidget(Object* parent, const char* widgetName, Rect pixels);
  Vec2 Screen() const { return window_->screenSize(); }

  static std::unique_ptr<GameWindow> window_;
  std::unique_ptr<Engine> engine_;
};

// Pixel at a screen point (origin bottom left).
struct Rgb {
  float r, g, b;
};
Rgb PixelAt(const Picture& picture, Vec2 screenPoint);

}  // namespace tr::testing
