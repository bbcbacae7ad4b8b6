#pragma once
// Boxes placed along a course: a drawn box, optionally solid, set in the
// frame of a point of the centre line (x to the right, y up, z along it).
#include <array>
#include <functional>
#include <string>

#include "content/level/CourseLine.h"

namespace tr {
class Object;
class Sprite;
class World;
}  // namespace tr

namespace content {

struct BlockShape {
  tr::Vec3 offset;  // in the line's frame, of the box's centre
  tr::Vec3 size;
  tr::Color colour;
  bool solid = true;
};

// An empty holder at the line point, turned along the line.
tr::Object* Holder(tr::World& world, tr::Object& parent, const std::string& name, const LineSample& at);
// A box below `parent` at a local offset, drawn in its colour, with a box collider when solid.
tr::Object* Block(tr::World& world, tr::Object& parent, const std::string& name, const BlockShape& shape);

// A small tiling picture made once by name, each pixel's RGBA from `pixel(x, y)`.
using PixelRule = std::function<std::array<unsigned char, 4>(int x, int y)>;
const tr::Sprite* Pattern(const std::string& name, const PixelRule& pixel);

}  // namespace content
