// The 3-D view drawn at a share of the window's size and stretched onto it:
// the same picture in the same place, right way up, with the widgets still
// drawn at the window's own pixels on top; and the share chosen for the driver.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/graphics/Camera.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/MeshRenderer.h"
#include "platform/graphics/MeshShapes.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/render/SceneTarget.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/render/RenderTestKit.h"

namespace tr::testing {
namespace {

TEST(RenderScaleTest, ChoosesHalfOnSoftwareAndKeepsAnAskedShare) {
  struct Case {
    float requested;
    bool software;
    float expected;
  } cases[] = {
      {0, true, 0.5f}, {0, false, 1}, {0.75f, true, 0.75f}, {0.25f, false, 0.25f},
      {1, true, 1},    {-1, true, 0.5f}, {1.5f, false, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChooseRenderScale(c.requested, c.software), c.expected) << c.requested << " software " << c.software;
  }
}

// Red in the top-left quarter, blue in the bottom-right, over black, and a
// white one-pixel line of widget across the middle: a view stretched from
// the wrong corner, flipped or offset moves the colours, and a widget drawn
// into the small picture would be smeared over three rows.
Picture DrawAt(float renderScale) {
  WindowConfig config;
  config.renderScale = renderScale;
  std::string error;
  std::unique_ptr<GameWindow> window = OpenTestWindow(error, config);
  EXPECT_TRUE(window) << error;
  if (!window) return {};
  EXPECT_FLOAT_EQ(window->renderer().renderScale(), renderScale);
  RenderSettings::Reset();
  Engine engine;
  Object* eye = engine.world().CreateObject("Camera");
  eye->transform.SetPosition({0, 0, -10});
  auto* camera = eye->AddComponent<Camera>();
  camera->clearFlags = CameraClear::SolidColor;
  camera->backgroundColor = {0, 0, 0, 1};
  camera->orthographic = true;
  camera->orthographicSize = 4;
  Material& red = Material::Get("scale red");
  red.color = {1, 0, 0, 1};
  red.unlit = true;
  Material& blue = Material::Get("scale blue");
  blue.color = {0, 0, 1, 1};
  blue.unlit = true;
  Object* left = engine.world().CreateObject("Red");
  left->transform.SetPosition({-4, 2, 0});
  left->transform.SetLocalScale({4, 2, 1});
  left->AddComponent<MeshRenderer>(&UnitBox(), &red);
  Object* right = engine.world().CreateObject("Blue");
  right->transform.SetPosition({4, -2, 0});
  right->transform.SetLocalScale({4, 2, 1});
  right->AddComponent<MeshRenderer>(&UnitBox(), &blue);
  Object* canvas = engine.world().CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  Object* line = engine.world().CreateObject("Line", canvas);
  auto* rect = line->AddComponent<RectTransform>();
  rect->SetAnchors({0, 0}, {0, 0});
  rect->pivot = {0, 0};
  rect->anchoredPosition = {0, 361};
  rect->sizeDelta = {1280, 1};
  line->AddComponent<Image>()->SetColor(Color::White());
  Picture frame = RenderAndRead(*window, engine.world());
  RenderSettings::Reset();
  return frame;
}

TEST(RenderScaleTest, AHalfScaleViewLandsWhereTheFullOneDoes) {
  Picture full = DrawAt(1);
  Picture half = DrawAt(0.5f);
  ASSERT_FALSE(full.Empty());
  ASSERT_FALSE(half.Empty());
  ASSERT_EQ(full.width, half.width);
  ASSERT_EQ(full.height, half.height);
  Vec2 size{static_cast<float>(full.width), static_cast<float>(full.height)};
  // Points well inside each area (origin bottom left), where filtering cannot reach.
  const Vec2 points[] = {{0.2f, 0.8f}, {0.8f, 0.2f}, {0.2f, 0.2f}, {0.8f, 0.8f}, {0.5f, 0.95f}};
  for (Vec2 p : points) {
    Rgb a = PixelAt(full, {p.x * size.x, p.y * size.y});
    Rgb b = PixelAt(half, {p.x * size.x, p.y * size.y});
    EXPECT_NEAR(a.r, b.r, 0.05f) << p.x << "," << p.y;
    EXPECT_NEAR(a.b, b.b, 0.05f) << p.x << "," << p.y;
  }
  EXPECT_GT(PixelAt(half, {0.2f * size.x, 0.8f * size.y}).r, 0.9f);
  EXPECT_GT(PixelAt(half, {0.8f * size.x, 0.2f * size.y}).b, 0.9f);
  // The widget line is as sharp as at full scale: one row white, the rows beside it black.
  float k = size.y / 720.0f;
  for (const Picture* picture : {&full, &half}) {
    int row = static_cast<int>(std::lround(361 * k));
    EXPECT_GT(PixelAt(*picture, {0.1f * size.x, row + 0.5f}).g, 0.9f);
    EXPECT_LT(PixelAt(*picture, {0.1f * size.x, row + 2.5f}).g, 0.1f);
    EXPECT_LT(PixelAt(*picture, {0.1f * size.x, row - 1.5f}).g, 0.1f);
  }
}

}  // namespace
}  // namespace tr::testing
