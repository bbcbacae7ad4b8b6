#include "content/scenery/Palette.h"

#include <array>

#include "platform/core/Asset.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"

namespace content {

namespace {

constexpr int kColumns = 8;
constexpr int kCell = 8;  // pixels per swatch: mipmaps blend within a swatch, not across

// Indexed by Swatch.
constexpr std::array<tr::Color, static_cast<size_t>(Swatch::Count)> kColours{{
    {0.36f, 0.24f, 0.15f, 1}, {0.30f, 0.55f, 0.22f, 1}, {0.18f, 0.40f, 0.18f, 1}, {0.14f, 0.33f, 0.22f, 1},
    {0.52f, 0.50f, 0.47f, 1}, {0.38f, 0.36f, 0.34f, 1}, {0.30f, 0.52f, 0.26f, 1}, {0.82f, 0.70f, 0.48f, 1},
    {0.78f, 0.76f, 0.72f, 1}, {0.80f, 0.62f, 0.48f, 1}, {0.36f, 0.40f, 0.46f, 1}, {0.20f, 0.28f, 0.38f, 1},
    {1.00f, 0.86f, 0.52f, 1}, {0.45f, 0.22f, 0.18f, 1}, {0.62f, 0.62f, 0.60f, 1}, {0.55f, 0.57f, 0.60f, 1},
    {1.00f, 0.95f, 0.75f, 1}, {0.85f, 0.14f, 0.12f, 1}, {0.94f, 0.94f, 0.94f, 1}, {0.95f, 0.78f, 0.15f, 1},
    {0.55f, 0.40f, 0.26f, 1}, {0.93f, 0.95f, 0.98f, 1}, {0.75f, 0.85f, 0.95f, 1}, {0.10f, 0.45f, 0.25f, 1},
}};

constexpr int kRows = (static_cast<int>(Swatch::Count) + kColumns - 1) / kColumns;

void Paint(tr::Sprite& picture) {
  picture.width = kColumns * kCell;
  picture.height = kRows * kCell;
  picture.pixels.assign(static_cast<size_t>(picture.width * picture.height * 4), 255);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      size_t index = static_cast<size_t>((y / kCell) * kColumns + x / kCell);
      tr::Color c = index < kColours.size() ? kColours[index] : tr::Color::White();
      unsigned char* p = &picture.pixels[static_cast<size_t>((y * picture.width + x) * 4)];
      p[0] = static_cast<unsigned char>(c.r * 255);
      p[1] = static_cast<unsigned char>(c.g * 255);
      p[2] = static_cast<unsigned char>(c.b * 255);
    }
  }
}

}  // namespace

tr::Vec2 SwatchUv(Swatch swatch) {
  auto index = static_cast<int>(swatch);
  return {(static_cast<float>(index % kColumns) + 0.5f) / kColumns, (static_cast<float>(index / kColumns) + 0.5f) / kRows};
}

const tr::Material& PaletteMaterial() {
  tr::Material& material = tr::Material::Get("scenery palette");
  if (!material.mainTexture) {
    tr::Sprite* picture = tr::AssetLibrary::Get().Picture("scenery palette");
    if (tr::Mesh::drawing && picture->pixels.empty()) Paint(*picture);
    material.mainTexture = picture;
  } else if (tr::Mesh::drawing && material.mainTexture->pixels.empty()) {
    Paint(*tr::AssetLibrary::Get().Picture("scenery palette"));
  }
  return material;
}

}  // namespace content
