/*
 * Each row is a bit mask of the layers one layer collides with, and a change writes both layers'
 * rows, so either row answers for the pair.
 */
#include "platform/physics/LayerMatrix.h"

#include <string>

#include "platform/core/Log.h"

namespace tr {

bool LayerMatrix::SetIgnore(int a, int b, bool ignore) {
  if (!Valid(a) || !Valid(b)) {
    Log::Error("layer collision " + std::to_string(a) + "/" + std::to_string(b) + " refused: layers are 0..31");
    return false;
  }
  std::uint32_t before = rows_[a];
  std::uint32_t bitA = 1u << a, bitB = 1u << b;
  if (ignore) {
    rows_[a] &= ~bitB;
    rows_[b] &= ~bitA;
  } else {
    rows_[a] |= bitB;
    rows_[b] |= bitA;
  }
  // Row a is enough to detect a change, because the rows mirror each other.
  return before != rows_[a];
}

bool LayerMatrix::Ignores(int a, int b) const {
  if (!Valid(a) || !Valid(b)) return false;
  return (rows_[a] & (1u << b)) == 0;
}

std::uint32_t LayerMatrix::CollidesWith(int layer) const { return Valid(layer) ? rows_[layer] : kAllLayers; }

}  // namespace tr
