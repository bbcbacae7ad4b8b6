#pragma once
// The scenery's colours, painted into one small picture so a whole stretch
// of props, whatever their colours, is one mesh drawn with one material:
// each vertex's texture coordinate picks its swatch.
#include "platform/core/Math.h"

namespace tr {
class Material;
}

namespace content {

enum class Swatch {
  Bark, Leaves, DarkLeaves, Pine, Rock, DarkRock, Cactus, Sand,
  Wall, WallWarm, WallDark, Window, LitWindow, Roof, Concrete, Metal,
  Lamp, Red, White, Yellow, Wood, Snow, Ice, SignGreen,
  Count
};

// Where a swatch sits in the palette picture.
tr::Vec2 SwatchUv(Swatch swatch);
// The lit material that shows the palette (the picture is painted only when something draws).
const tr::Material& PaletteMaterial();

}  // namespace content
