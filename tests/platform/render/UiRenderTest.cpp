// Widgets on screen: fills, opacities, button states, toggles, sliders,
// text, the input caret and toasts. No camera: the 3-D view is black, so
// whatever lights up is the widget.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/window/WindowToasts.h"
#include "tests/platform/render/RenderTestKit.h"

namespace tr::testing {
namespace {

constexpr Rect kBox{400, 200, 400, 200};  // reference pixels; the test window is 1280x720

class UiRenderTest : public RenderFixture {
 protected:
  Image* MakeImage(Object* parent, Rect rect, Color color = Color::White()) {
    auto* image = MakeWidget(parent, "Image", rect)->AddComponent<Image>();
    image->SetColor(color);
    return image;
  }
  // Brightness at a point given as fractions of kBox.
  float At(const Picture& frame, float fx, float fy) {
    // The point is worked out in reference pixels, then scaled by the window's width: fractions
    // 0.5, 0.5 give 600, 300. Scaling y by the width ratio is right only while the window keeps
    // the reference's 16:9 shape. Green alone stands for brightness, which serves for the white,
    // black and tinted widgets measured here.
    Vec2 p{kBox.x + kBox.width * fx, kBox.y + kBox.height * fy};
    return PixelAt(frame, p * (Screen().x / 1280.0f)).g;
  }
};

struct FillCase {
  // Becomes part of the gtest test name, so it must be unique and hold no spaces or punctuation.
  const char* name;
  FillMethod method;
  // The meaning depends on the method: for Horizontal 0 is left and 1 right, for Vertical 0 is
  // bottom and 1 top, and for Radial360 0 is bottom and 2 top.
  int origin;
  float amount;
  std::vector<Vec2> lit;   // points inside the box (fractions) that must show
  std::vector<Vec2> dark;  // and points that must not
};

class FillTest : public UiRenderTest, public ::testing::WithParamInterface<FillCase> {};

// Each case draws one white box over black and probes both sides of the fill's edge, so a fill
// that is too long fails as surely as one that is too short.
TEST_P(FillTest, ShowsOnlyTheFilledPart) {
  const FillCase& c = GetParam();
  Image* image = MakeImage(MakeCanvas(), kBox);
  image->type = ImageType::Filled;
  image->fillMethod = c.method;
  image->fillOrigin = c.origin;
  image->SetFillAmount(c.amount);
  Picture frame = Capture();
  for (Vec2 p : c.lit) EXPECT_GT(At(frame, p.x, p.y), 0.9f) << "at " << p.x << ", " << p.y;
  for (Vec2 p : c.dark) EXPECT_LT(At(frame, p.x, p.y), 0.1f) << "at " << p.x << ", " << p.y;
}

// Probes stay clear of the edge: a quarter from the right lights x from 0.75 to 1, so 0.9 must
// show and 0.7 must not. Three quarters clockwise from the bottom cover the bottom-left, top-left
// and top-right quadrants and leave only the bottom-right dark.
INSTANTIATE_TEST_SUITE_P(
    Fills, FillTest,
    ::testing::Values(FillCase{"HorizontalFromLeft", FillMethod::Horizontal, 0, 0.5f, {{0.1f, 0.5f}, {0.45f, 0.5f}}, {{0.55f, 0.5f}, {0.9f, 0.5f}}},
                      FillCase{"HorizontalFromRight", FillMethod::Horizontal, 1, 0.25f, {{0.9f, 0.5f}}, {{0.7f, 0.5f}, {0.1f, 0.5f}}},
                      FillCase{"VerticalFromBottom", FillMethod::Vertical, 0, 0.3f, {{0.5f, 0.1f}}, {{0.5f, 0.4f}, {0.5f, 0.9f}}},
                      FillCase{"VerticalFromTop", FillMethod::Vertical, 1, 0.25f, {{0.5f, 0.9f}}, {{0.5f, 0.6f}}},
                      // Clockwise from the top: a quarter is the top-right quadrant.
                      FillCase{"RadialQuarterFromTop", FillMethod::Radial360, 2, 0.25f, {{0.75f, 0.75f}, {0.55f, 0.95f}},
                               {{0.25f, 0.75f}, {0.75f, 0.25f}, {0.25f, 0.25f}}},
                      FillCase{"RadialThreeQuartersFromBottom", FillMethod::Radial360, 0, 0.75f,
                               {{0.25f, 0.25f}, {0.25f, 0.75f}, {0.75f, 0.75f}}, {{0.75f, 0.25f}}},
                      FillCase{"EmptyShowsNothing", FillMethod::Radial360, 0, 0.0f, {}, {{0.5f, 0.5f}, {0.1f, 0.1f}}}),
    [](const auto& fillCase) { return std::string(fillCase.param.name); });

TEST_F(UiRenderTest, OpacityOfImagesAndCanvasGroupsMultiplies) {
  Object* canvas = MakeCanvas();
  Image* image = MakeImage(canvas, kBox);
  image->SetOpacity(0.5f);
  // White over black shows the opacity itself as brightness: 0.5 here, then 0.5 * 0.5 = 0.25 once
  // the group is added. The 0.02 leaves room for rounding to 8-bit colour.
  EXPECT_NEAR(At(Capture(), 0.5f, 0.5f), 0.5f, 0.02f);
  canvas->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  EXPECT_NEAR(At(Capture(), 0.5f, 0.5f), 0.25f, 0.02f);
}

TEST_F(UiRenderTest, ButtonsShowTheirDisabledAndPressedTints) {
  Image* image = MakeImage(MakeCanvas(), kBox);
  auto* button = image->gameObject().AddComponent<Button>();
  EXPECT_GT(At(Capture(), 0.5f, 0.5f), 0.95f);
  // The handlers are called directly, so this test needs no EventSystem and no pointer position.
  button->OnPointerDown(PointerEvent{});
  EXPECT_NEAR(At(Capture(), 0.5f, 0.5f), button->pressedColor.g, 0.02f);
  button->OnPointerUp(PointerEvent{});
  button->interactable = false;
  Color disabled = button->disabledColor;
  // The disabled tint may be partly transparent, and over black its brightness is the colour times
  // its alpha.
  EXPECT_NEAR(At(Capture(), 0.5f, 0.5f), disabled.g * disabled.a, 0.02f);
}

TEST_F(UiRenderTest, ToggleShowsItsCheckMarkOnlyWhileOn) {
  Object* canvas = MakeCanvas();
  Image* box = MakeImage(canvas, kBox, {0, 0, 0, 1});
  // The rectangle is relative to the parent's bottom left, so the mark's middle is at 400 + 200,
  // 200 + 100, the middle of kBox. The box itself is black, so light there can only come from the
  // mark.
  Image* check = MakeImage(&box->gameObject(), {100, 50, 200, 100});
  auto* toggle = box->gameObject().AddComponent<Toggle>();
  toggle->graphic = check;
  EXPECT_GT(At(Capture(), 0.5f, 0.5f), 0.9f);
  toggle->SetIsOn(false);
  EXPECT_LT(At(Capture(), 0.5f, 0.5f), 0.1f);
}

TEST_F(UiRenderTest, SliderFillFollowsItsValue) {
  Object* widget = MakeWidget(MakeCanvas(), "Slider", {kBox.x, kBox.y, kBox.width, 40});
  auto* slider = widget->AddComponent<Slider>();
  slider->SetMaxValue(10);
  slider->SetValue(7.5f);
  Picture frame = Capture();
  float k = Screen().x / 1280.0f;
  // A value of 7.5 out of 10 fills 300 of the 400 pixels, up to x 700. The probes at 600 and 780
  // lie on either side of that edge, halfway up the 40-pixel slider.
  Rgb filled = PixelAt(frame, Vec2{kBox.x + kBox.width * 0.5f, kBox.y + 20} * k);
  Rgb empty = PixelAt(frame, Vec2{kBox.x + kBox.width * 0.95f, kBox.y + 20} * k);
  EXPECT_GT(filled.b, 0.8f);
  EXPECT_LT(empty.b, 0.1f);
}

TEST_F(UiRenderTest, TextDrawsGlyphsWithContrastInsideItsRectangle) {
  Object* label = MakeWidget(MakeCanvas(), "Label", kBox);
  auto* text = label->AddComponent<Text>();
  text->text = "Coins 1250";
  text->fontSize = 40;
  text->alignment = TextAnchor::MiddleCenter;
  Picture frame = Capture();
  float k = Screen().x / 1280.0f;
  // The spread is the darkest and brightest value in an area, so a wide range means both glyphs
  // and bare background were found without knowing where any letter falls.
  LumaSpread inside = SpreadIn(frame, kBox.x * k, kBox.y * k, kBox.width * k, kBox.height * k);
  EXPECT_GT(inside.Range(), 0.8f);
  // Centred: nothing drawn near the box's left and right edges.
  EXPECT_LT(SpreadIn(frame, kBox.x * k, kBox.y * k, 40 * k, kBox.height * k).high, 0.05f);
  text->SetOpacity(0);
  EXPECT_LT(SpreadIn(Capture(), kBox.x * k, kBox.y * k, kBox.width * k, kBox.height * k).high, 0.05f);
}

TEST_F(UiRenderTest, FocusedInputFieldShowsACaretAfterItsText) {
  Object* canvas = MakeCanvas();
  engine_->world().CreateObject("EventSystem")->AddComponent<EventSystem>();
  Image* background = MakeImage(canvas, kBox, {0, 0, 0, 1});
  auto* field = background->gameObject().AddComponent<InputField>();
  Object* label = MakeWidget(&background->gameObject(), "Text", {10, 10, 380, 180});
  auto* text = label->AddComponent<Text>();
  text->fontSize = 40;
  text->alignment = TextAnchor::MiddleLeft;
  field->textComponent = text;
  // The strip searched for the caret runs from reference x 405 to 435, around the label's left
  // edge at 400 + 10. The box behind it is black, so brightness there is the caret.
  float k = Screen().x / 1280.0f;
  // The field is empty, so the caret stands at the label's left edge.
  auto caretArea = [&](const Picture& frame) { return SpreadIn(frame, (kBox.x + 5) * k, kBox.y * k, 30 * k, kBox.height * k); };
  engine_->Frame(1.0 / 60);
  EXPECT_LT(caretArea(Capture()).high, 0.05f) << "no caret without focus";
  // Selection goes through the static EventSystem::current, so an EventSystem has to be created in
  // the world before this line. Another frame then runs before focus and caret are looked at.
  EventSystem::current->SetSelectedGameObject(&background->gameObject());
  engine_->Frame(1.0 / 60);
  ASSERT_TRUE(field->isFocused());
  EXPECT_GT(caretArea(Capture()).high, 0.8f);
}

TEST_F(UiRenderTest, ToastsAppearAtTheBottomOverTheWidgets) {
  MakeImage(MakeCanvas(), {0, 0, 1280, 720}, {0.2f, 0.2f, 0.2f, 1});
  WindowToasts toasts(nullptr);
  window_->SetToasts(&toasts);
  toasts.ShowToast("Saved!");
  Capture();
  engine_->Frame(0.3);  // past the fade-in
  float k = Screen().x / 1280.0f;
  LumaSpread bottom = SpreadIn(Capture(), 440 * k, 40 * k, 400 * k, 120 * k);
  // The window is shared by the suite and outlives the local toasts, so it must let go of the
  // pointer before this test returns.
  window_->SetToasts(nullptr);
  EXPECT_GT(bottom.high, 0.9f);
  // The grey behind is 0.2, so anything below 0.15 must have been drawn over it by the toast; the
  // bright value above shows its lettering.
  EXPECT_LT(bottom.low, 0.15f);
}

}  // namespace
}  // namespace tr::testing

namespace tr::testing {
namespace {

// Layout is authored on the 1280x720 reference: another window size scales it
// uniformly by the smaller ratio, so a 1920x1080 window draws everything at 1.5x.
TEST(UiLayoutTest, AnyWindowSizeScalesTheReferenceLayout) {
  // Uses a window of its own, since the fixture's is shared and has the reference size, where a
  // missing scale would go unnoticed.
  WindowConfig config;
  config.width = 1920;
  config.height = 1080;
  std::string error;
  std::unique_ptr<GameWindow> window = OpenTestWindow(error, config);
  ASSERT_TRUE(window) << error;
  ASSERT_EQ(window->screenSize(), (Vec2{1920, 1080}));
  Engine engine;
  Object* canvas = engine.world().CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  Object* box = engine.world().CreateObject("Box", canvas);
  auto* rect = box->AddComponent<RectTransform>();
  rect->SetAnchors({0, 0}, {0, 0});
  rect->pivot = {0, 0};
  rect->anchoredPosition = {100, 100};
  rect->sizeDelta = {200, 100};
  box->AddComponent<Image>();
  window->Render(engine.world());
  Picture frame;
  // ReadPixels is given only the pixel buffer, and PixelAt flips and indexes by width and height,
  // so both must be set by hand to the size that was read.
  frame.width = 1920;
  frame.height = 1080;
  window->renderer().ReadPixels(window->screenSize(), frame.rgba);
  EXPECT_GT(PixelAt(frame, {160, 160}).g, 0.9f);   // inside 150..450 x 150..300
  EXPECT_GT(PixelAt(frame, {440, 290}).g, 0.9f);
  // The right edge is (100 + 200) * 1.5 = 450, so 460 is just outside; unscaled, the box would end
  // at 300 and the probe at 440 above would fail.
  EXPECT_LT(PixelAt(frame, {460, 160}).g, 0.1f);   // past the scaled right edge
  EXPECT_LT(PixelAt(frame, {160, 310}).g, 0.1f);
}

}  // namespace
}  // namespace tr::testing
