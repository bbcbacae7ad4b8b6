/*
 * Opens one window for a whole suite and gives each test a fresh Engine, whose world the test
 * fills through the Make helpers. Capture draws that world and reads it back before presenting,
 * and PixelAt turns a point of the picture into a colour from 0 to 1. RenderSettings are global,
 * so SetUp resets them or one test's fog or sky would show in the next.
 */
#include "tests/platform/render/RenderTestKit.h"

#include <algorithm>

#include "platform/graphics/RenderSettings.h"
#include "platform/ui/Canvas.h"

namespace tr::testing {

std::unique_ptr<GameWindow> RenderFixture::window_;

void RenderFixture::SetUpTestSuite() {
  std::string error;
  window_ = OpenTestWindow(error);
  ASSERT_TRUE(window_) << error;
}

void RenderFixture::TearDownTestSuite() { window_.reset(); }

void RenderFixture::SetUp() {
  ASSERT_TRUE(window_);
  RenderSettings::Reset();
  engine_ = std::make_unique<Engine>();
}

Picture RenderFixture::Capture() {
  Picture picture = RenderAndRead(*window_, engine_->world());
  window_->Present();
  return picture;
}

Object* RenderFixture::MakeCanvas() {
  Object* canvas = engine_->world().CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  return canvas;
}

Object* RenderFixture::MakeWidget(Object* parent, const char* widgetName, Rect pixels) {
  Object* widget = engine_->world().CreateObject(widgetName, parent);
  auto* rect = widget->AddComponent<RectTransform>();
  rect->SetAnchors({0, 0}, {0, 0});
  rect->pivot = {0, 0};
  rect->anchoredPosition = {pixels.x, pixels.y};
  rect->sizeDelta = {pixels.width, pixels.height};
  return widget;
}

Rgb PixelAt(const Picture& picture, Vec2 p) {
  int x = std::clamp(static_cast<int>(p.x), 0, picture.width - 1);
  // Picture rows run from the top down, so y is flipped: of 720 rows, y 0 reads row 719.
  int y = std::clamp(picture.height - 1 - static_cast<int>(p.y), 0, picture.height - 1);
  const unsigned char* px = &picture.rgba[(static_cast<size_t>(y) * picture.width + x) * 4];
  return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f};
}

}  // namespace tr::testing
