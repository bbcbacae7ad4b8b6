/*
 * Gives each scenery colour a place in one shared picture and a material that shows it. SwatchUv
 * and PaletteMaterial must use the same count and columns, or vertices would pick up the wrong
 * colours.
 */
#include "content/scenery/Palette.h"

#include <array>

#include "content/look/Swatches.h"
#include "platform/graphics/Material.h"

namespace content {

namespace {

// The 24 swatches fill three rows of eight; a new one needs its colour at the same position in the
// table as in the enum.
constexpr int kColumns = 8;

// Indexed by Swatch.
constexpr std::array<tr::Color, static_cast<size_t>(Swatch::Count)> kColours{{
    {0.36f, 0.24f, 0.15f, 1}, {0.30f, 0.55f, 0.22f, 1}, {0.18f, 0.40f, 0.18f, 1}, {0.14f, 0.33f, 0.22f, 1},
    {0.52f, 0.50f, 0.47f, 1}, {0.38f, 0.36f, 0.34f, 1}, {0.30f, 0.52f, 0.26f, 1}, {0.82f, 0.70f, 0.48f, 1},
    {0.78f, 0.76f, 0.72f, 1}, {0.80f, 0.62f, 0.48f, 1}, {0.36f, 0.40f, 0.46f, 1}, {0.20f, 0.28f, 0.38f, 1},
    {1.00f, 0.86f, 0.52f, 1}, {0.45f, 0.22f, 0.18f, 1}, {0.62f, 0.62f, 0.60f, 1}, {0.55f, 0.57f, 0.60f, 1},
    {1.00f, 0.95f, 0.75f, 1}, {0.85f, 0.14f, 0.12f, 1}, {0.94f, 0.94f, 0.94f, 1}, {0.95f, 0.78f, 0.15f, 1},
    {0.55f, 0.40f, 0.26f, 1}, {0.93f, 0.95f, 0.98f, 1}, {0.75f, 0.85f, 0.95f, 1}, {0.10f, 0.45f, 0.25f, 1},
}};

}  // namespace

tr::Vec2 SwatchUv(Swatch swatch) {
  return SwatchCentre(static_cast<int>(swatch), static_cast<int>(Swatch::Count), kColumns);
}

const tr::Material& PaletteMaterial() {
  tr::Material& material = tr::Material::Get("scenery palette");
  material.mainTexture = SwatchPicture("scenery palette", kColours, kColumns);
  return material;
}

}  // namespace content
