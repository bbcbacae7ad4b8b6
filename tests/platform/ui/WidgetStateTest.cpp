// Widget values as scripts and the renderer see them: clamped opacities and
// fill amounts, canvas-group opacity down the tree, and the slider's value
// kept within its bounds with change handlers on every path.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "tests/platform/ui/UiTestKit.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace tr::testing {
namespace {

// Writes widget values through both setters and reflected fields, and checks that the two paths
// keep the same limits. Image, Text and CanvasGroup cover opacity and fill, including how opacity
// multiplies down the tree; the slider tests cover bounds, rounding and notification. The slider's
// handler records each value it is told, so a test sees both the final value and which writes were
// announced. NaN is among the inputs because it compares false with everything and can slip
// through a plain range check.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(WidgetClamping, OpacityAndFillAmountStayWithinZeroToOne) {
  struct Case {
    float written;
    float kept;
  };
  // Values below, on, inside and above the range. NaN must come out as 0, not as NaN or 1.
  const Case cases[] = {{-0.5f, 0}, {0, 0}, {0.25f, 0.25f}, {1, 1}, {7, 1}, {kNaN, 0}};
  UiScene scene;
  Object* object = scene.Panel("bar", nullptr);
  auto* image = object->GetComponent<Image>();
  auto* group = object->AddComponent<CanvasGroup>();
  for (const Case& c : cases) {
    SetReflected(*image, "fillAmount", c.written);
    EXPECT_FLOAT_EQ(image->fillAmount(), c.kept) << "fillAmount " << c.written;
    SetReflected(*image, "alpha", c.written);
    EXPECT_FLOAT_EQ(image->color().a, c.kept) << "image alpha " << c.written;
    SetReflected(*group, "alpha", c.written);
    EXPECT_FLOAT_EQ(group->alpha(), c.kept) << "group alpha " << c.written;
    // Red 2 and blue -1 lie outside 0..1 on purpose and must come back unchanged.
    image->SetColor({2, 0.5f, -1, c.written});
    EXPECT_EQ(image->color(), (Color{2, 0.5f, -1, c.kept})) << "only the alpha of a colour is clamped";
  }
}

TEST(WidgetClamping, AlphaIsTheColoursAlphaUnderOneName) {
  UiScene scene;
  auto* label = scene.Widget("label", nullptr)->AddComponent<Text>();
  SetReflected(*label, "color", Color{0.1f, 0.2f, 0.3f, 0.4f});
  EXPECT_FLOAT_EQ(static_cast<float>(GetReflected(*label, "alpha").AsNumber()), 0.4f);
  // Writing alpha must leave red, green and blue as the colour write set them, since both names
  // reach the same stored colour.
  SetReflected(*label, "alpha", 0.9);
  EXPECT_EQ(GetReflected(*label, "color").As<Color>(), (Color{0.1f, 0.2f, 0.3f, 0.9f}));
}

TEST(CanvasGroupOpacity, MultipliesEnabledGroupsDownTheTree) {
  UiScene scene;
  Object* menu = scene.Widget("menu", nullptr);
  Object* page = scene.Widget("page", menu);
  Object* icon = scene.Panel("icon", page);
  menu->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  page->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
  // A second group on the same object, with alpha 0: if disabled groups counted, the whole product
  // would be 0. As it is, 0.5 * 0.5 gives 0.25 for the groups, and the icon's own 0.8 brings it to
  // 0.2. Enabling this group later turns the result to 0.
  auto* switchedOff = page->AddComponent<CanvasGroup>();
  switchedOff->SetAlpha(0);
  switchedOff->SetEnabled(false);
  icon->GetComponent<Image>()->SetOpacity(0.8f);

  EXPECT_FLOAT_EQ(CanvasGroup::GroupAlpha(*icon), 0.25f);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveOpacity(*icon), 0.2f);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveOpacity(*menu), 0.5f) << "an object without a graphic counts as opaque";
  switchedOff->SetEnabled(true);
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveOpacity(*icon), 0);
}

// A slider from 0 to 10 whose announced values are collected in order. The handler is added after
// the upper bound is set, so the list starts out empty.
class SliderTest : public ::testing::Test {
 protected:
  SliderTest() {
    slider = scene.Panel("volume", nullptr)->AddComponent<Slider>();
    slider->SetMaxValue(10);
    slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
  }

  std::vector<float> heard;  // outlives the scene that calls into it
  UiScene scene;
  Slider* slider = nullptr;
};

TEST_F(SliderTest, ValueIsClampedToTheBounds) {
  struct Case {
    float written;
    float kept;
  };
  const Case cases[] = {{4, 4}, {12, 10}, {-3, 0}, {10, 10}, {kNaN, 0}};
  for (const Case& c : cases) {
    slider->SetValue(c.written);
    EXPECT_FLOAT_EQ(slider->value(), c.kept) << c.written;
  }
}

TEST_F(SliderTest, MovingABoundReclampsAndNotifies) {
  slider->SetValue(8);
  // Drops the entry for 8, so that the list holds only what moving the bounds causes.
  heard.clear();
  slider->SetMaxValue(5);
  EXPECT_FLOAT_EQ(slider->value(), 5);
  SetReflected(*slider, "minValue", 2.0);
  EXPECT_FLOAT_EQ(slider->value(), 5) << "still inside the new bounds";
  // Moves the value to 3 silently, so that raising the lower bound to 4 has something to push up.
  // The list then reads 5 and 4, without the 3.
  slider->SetValueWithoutNotify(3);
  SetReflected(*slider, "minValue", 4);
  EXPECT_FLOAT_EQ(slider->value(), 4);
  EXPECT_EQ(heard, (std::vector<float>{5, 4}));
}

TEST_F(SliderTest, ReflectedWritesRunTheHandlersLikeTheSetter) {
  SetReflected(*slider, "value", 7);
  EXPECT_FLOAT_EQ(static_cast<float>(GetReflected(*slider, "value").AsNumber()), 7);
  SetReflected(*slider, "value", 7.0);  // no change: no call
  slider->SetValueWithoutNotify(1);
  // Half of the range 0..10 is 5, and the handler gets that value, not the 0.5 that was written.
  // The silent 1 before it must not appear in the list.
  SetReflected(*slider, "normalizedValue", 0.5);
  EXPECT_EQ(heard, (std::vector<float>{7, 5}));
  EXPECT_FLOAT_EQ(slider->value(), 5);
}

// Rounds to the nearest whole number, both up (2.6 to 3) and down (9.4 to 9). The handler hears
// the rounded value, never the one passed in.
TEST_F(SliderTest, WholeNumbersRoundTheValue) {
  SetReflected(*slider, "wholeNumbers", true);
  slider->SetValue(2.6f);
  EXPECT_FLOAT_EQ(slider->value(), 3);
  slider->SetValue(9.4f);
  EXPECT_FLOAT_EQ(slider->value(), 9);
  EXPECT_EQ(heard, (std::vector<float>{3, 9}));
}

}  // namespace
}  // namespace tr::testing
