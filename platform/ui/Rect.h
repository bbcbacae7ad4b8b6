#pragma once
// An axis-aligned rectangle in screen pixels (origin bottom left), as layout
// hands it to raycasts and to the renderer.
#include <algorithm>

#include "platform/core/Math.h"

namespace tr {

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 max() const { return {x + width, y + height}; }
  constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  // Half-open, so a point on an edge shared by two neighbours hits only one of them.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  constexpr bool operator==(const Rect&) const = default;

  // Any two opposite corners, in either order: a negative scale flips a rect.
  static constexpr Rect FromCorners(Vec2 a, Vec2 b) {
    float left = std::min(a.x, b.x);
    float bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.x, b.x) - left, std::max(a.y, b.y) - bottom};
  }
};

}  // namespace tr
