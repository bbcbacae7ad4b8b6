#pragma once
// Flat colour swatches painted side by side into one small picture, so that a
// mesh of many colours draws with one material: each vertex's texture
// coordinate picks its swatch. A swatch is several pixels a side, so linear
// filtering at its centre and the mipmaps a face is drawn with (its
// coordinates do not vary across it) give its own colour.
#include <span>
#include <string>

#include "platform/core/Math.h"

namespace tr {
class Sprite;
}

namespace content {

// The texture coordinate of swatch `index` in a picture of `count` swatches, `columns` to a row.
tr::Vec2 SwatchCentre(int index, int count, int columns);
// Paints the swatches, in order, `columns` to a row (the row after the last swatch left white).
void PaintSwatches(tr::Sprite& picture, std::span<const tr::Color> colours, int columns);
// The picture of that name, painted with the swatches once a renderer draws (headless runs leave it empty).
tr::Sprite* SwatchPicture(const std::string& name, std::span<const tr::Color> colours, int columns);

}  // namespace content
