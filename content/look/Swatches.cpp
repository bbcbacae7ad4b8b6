/*
 * Lays colours out as a grid of square cells and gives the texture coordinate of a cell's centre.
 * Painting and lookup use the same row-by-row order, so both must be given the same number of
 * colours and columns, or faces pick up the wrong swatch.
 */
#include "content/look/Swatches.h"

#include "platform/core/Asset.h"
#include "platform/graphics/Mesh.h"

namespace content {

namespace {

constexpr int kCell = 8;  // pixels per swatch: mipmaps blend within a swatch, not across

// Rounds up, so a partly filled last row counts: 9 swatches in 4 columns give (9 + 3) / 4 = 3
// rows.
int Rows(int count, int columns) { return (count + columns - 1) / columns; }

}  // namespace

// Swatch 5 of 6 in 4 columns is column 1, row 1 of 2: (1.5 / 4, 1.5 / 2) = (0.375, 0.75).
tr::Vec2 SwatchCentre(int index, int count, int columns) {
  return {(static_cast<float>(index % columns) + 0.5f) / static_cast<float>(columns),
          (static_cast<float>(index / columns) + 0.5f) / static_cast<float>(Rows(count, columns))};
}

void PaintSwatches(tr::Sprite& picture, std::span<const tr::Color> colours, int columns) {
  auto count = static_cast<int>(colours.size());
  picture.width = columns * kCell;
  picture.height = Rows(count, columns) * kCell;
  picture.pixels.assign(static_cast<size_t>(picture.width * picture.height * 4), 255);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      int index = (y / kCell) * columns + x / kCell;
      tr::Color c = index < count ? colours[static_cast<size_t>(index)] : tr::Color::White();
      unsigned char* p = &picture.pixels[static_cast<size_t>((y * picture.width + x) * 4)];
      p[0] = static_cast<unsigned char>(c.r * 255);
      p[1] = static_cast<unsigned char>(c.g * 255);
      p[2] = static_cast<unsigned char>(c.b * 255);
    }
  }
}

tr::Sprite* SwatchPicture(const std::string& name, std::span<const tr::Color> colours, int columns) {
  tr::Sprite* picture = tr::AssetLibrary::Get().Picture(name);
  if (tr::Mesh::drawing && picture->pixels.empty()) PaintSwatches(*picture, colours, columns);
  return picture;
}

}  // namespace content
