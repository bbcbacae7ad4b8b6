// Layout: anchors, pivot, sizeDelta, the Transform's offset and scale, and the
// uniform canvas scale min(w / 1280, h / 720) on other screens.
#include <gtest/gtest.h>

#include <vector>

#include "tests/platform/ui/UiTestKit.h"

namespace tr::testing {
namespace {

// Checks the screen rectangles that RectTransform computes from anchors, pivot, offsets and scale,
// without running a frame. Most layouts come from a table that gives the expected rectangle for
// three screens; the other tests cover parents, grouping objects and screens without area.
// ScreenRect takes the screen size as an argument, so one widget can be measured on several
// screens. Rectangles are x, y, width and height in pixels, measured from the bottom left corner.
constexpr Vec2 kReference{1280, 720};
constexpr Vec2 kFullHd{1920, 1080};    // 1.5 on both axes
constexpr Vec2 kFourThree{1024, 768};  // 0.8, set by the width: the canvas is 1280x960 units

// One widget and its expected rectangles. localPosition adds to the placement's anchoredPosition,
// and its z has no effect on the rectangle.
struct LayoutCase {
  const char* name;
  Placement placement;
  Vec3 localPosition;
  Vec3 localScale{1, 1, 1};
  Rect atReference;
  Rect atFullHd;
  Rect atFourThree;
};

// Take "centred" at 1024x768: the scale is min(0.8, 1.067) = 0.8, so the canvas is 1280x960 units
// with its centre at (640, 480). The 100x100 widget starts at (590, 430), which times 0.8 gives
// (472, 344) and a size of 80x80. In the mirrored case the rectangle flips to the other side of
// its pivot, yet its width stays positive.
TEST(RectTransformLayout, PlacesWidgetsOnEveryScreen) {
  const std::vector<LayoutCase> cases = {
      {"centred", {}, {}, {1, 1, 1}, {590, 310, 100, 100}, {885, 465, 150, 150}, {472, 344, 80, 80}},
      {"stretched with margins", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-20, -20}}, {}, {1, 1, 1},
       {10, 10, 1260, 700}, {15, 15, 1890, 1050}, {8, 8, 1008, 752}},
      {"bottom left corner", {{0, 0}, {0, 0}, {0, 0}, {20, 30}, {200, 50}}, {}, {1, 1, 1},
       {20, 30, 200, 50}, {30, 45, 300, 75}, {16, 24, 160, 40}},
      {"top right corner", {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 40}}, {}, {1, 1, 1},
       {1170, 670, 100, 40}, {1755, 1005, 150, 60}, {936, 728, 80, 32}},
      {"top strip", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 60}}, {}, {1, 1, 1},
       {0, 655, 1280, 60}, {0, 982.5f, 1920, 90}, {0, 716, 1024, 48}},
      {"offset by the transform", {}, {15, -5, 3}, {1, 1, 1}, {605, 305, 100, 100}, {907.5f, 457.5f, 150, 150},
       {484, 340, 80, 80}},
      {"scaled about a centre pivot", {}, {}, {0.5f, 0.5f, 1}, {615, 335, 50, 50}, {922.5f, 502.5f, 75, 75},
       {492, 364, 40, 40}},
      {"scaled about a corner pivot", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {}, {100, 100}}, {}, {2, 3, 1},
       {640, 360, 200, 300}, {960, 540, 300, 450}, {512, 384, 160, 240}},
      {"mirrored by a negative scale", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {}, {100, 100}}, {}, {-1, 1, 1},
       {540, 360, 100, 100}, {810, 540, 150, 150}, {432, 384, 80, 80}},
  };
  for (const LayoutCase& c : cases) {
    // Each case gets its own scene, so no widget or scale carries over.
    UiScene scene;
    Object* widget = scene.Widget("widget", nullptr, c.placement);
    widget->transform.SetLocalPosition(c.localPosition);
    widget->transform.SetLocalScale(c.localScale);
    const RectTransform& rect = *widget->GetComponent<RectTransform>();
    ExpectRect(rect.ScreenRect(kReference), c.atReference, std::string(c.name) + " at 1280x720");
    ExpectRect(rect.ScreenRect(kFullHd), c.atFullHd, std::string(c.name) + " at 1920x1080");
    ExpectRect(rect.ScreenRect(kFourThree), c.atFourThree, std::string(c.name) + " at 1024x768");
  }
}

// A popped-in panel scales its children with it, about its own pivot.
TEST(RectTransformLayout, ParentScaleCarriesChildrenAboutTheParentPivot) {
  UiScene scene;
  Object* panel = scene.Widget("panel", nullptr, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {200, 200}});
  Object* badge = scene.Widget("badge", panel, {{1, 1}, {1, 1}, {1, 1}, {}, {50, 50}});
  // Unscaled, the panel spans 540..740 by 260..460 and the badge sits in its top right corner at
  // (690, 410). Halving distances from the pivot (640, 360) moves the badge to (665, 385) and its
  // size to 25x25.
  panel->transform.SetLocalScale({0.5f, 0.5f, 1});
  const RectTransform& rect = *badge->GetComponent<RectTransform>();
  ExpectRect(rect.ScreenRect(kReference), {665, 385, 25, 25}, "half-size panel");
  ExpectRect(rect.ScreenRect(kFullHd), {997.5f, 577.5f, 37.5f, 37.5f}, "half-size panel at 1920x1080");

  // With a scale of zero everything falls onto the panel's pivot: the child has no size but still
  // a finite position.
  panel->transform.SetLocalScale({0, 0, 1});
  ExpectRect(rect.ScreenRect(kReference), {640, 360, 0, 0}, "collapsed panel");
}

// Grouping objects without a RectTransform pass their parent's rectangle on;
// a canvas is the whole screen whatever its own RectTransform says.
TEST(RectTransformLayout, GroupingObjectsAndCanvasesDoNotMoveTheirChildren) {
  UiScene scene;
  // Neither this small size nor the group's scale of 3 may show in the result. If either did, the
  // corner widget would not stay at 10x10 in the screen's corner.
  scene.canvas->AddComponent<RectTransform>()->sizeDelta = {10, 10};
  Object* group = scene.engine.world().CreateObject("group", scene.canvas);
  group->transform.SetLocalScale({3, 3, 1});
  Object* corner = scene.Widget("corner", group, {{0, 0}, {0, 0}, {0, 0}, {}, {10, 10}});
  ExpectRect(corner->GetComponent<RectTransform>()->ScreenRect(kReference), {0, 0, 10, 10}, "under a plain group");
}

TEST(RectTransformLayout, ScreenWithoutAreaFallsBackToTheReference) {
  UiScene scene;
  Object* widget = scene.Widget("widget", nullptr);
  const RectTransform& rect = *widget->GetComponent<RectTransform>();
  // A scale taken from these sizes would be zero or negative. The result is instead the same
  // rectangle as at 1280x720.
  ExpectRect(rect.ScreenRect({0, 0}), {590, 310, 100, 100}, "0x0 screen");
  ExpectRect(rect.ScreenRect({-5, 720}), {590, 310, 100, 100}, "negative width");
}

}  // namespace
}  // namespace tr::testing
