/*
 * Blends pseudo-random values at the corners of a grid cell into smooth noise, wrapping grid
 * coordinates so that opposite edges match. The period must be above zero, as wrapping divides by
 * it.
 */
#include "platform/core/TileNoise.h"

#include <cmath>

namespace tr {

namespace {

float Lattice(int x, int y, int period, unsigned seed) {
  // The second modulo brings negatives into range: with period 4, -1 gives -1, then 3, while 4
  // gives 0.
  auto wrap = [period](int v) { return static_cast<unsigned>(((v % period) + period) % period); };
  unsigned h = wrap(x) * 374761393u + wrap(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

}  // namespace

float TileNoise(float x, float y, int period, unsigned seed) {
  float fx = x * static_cast<float>(period), fy = y * static_cast<float>(period);
  int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
  float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
  // Eases the blend so its slope is zero at cell borders, which hides the grid.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  float a = Lattice(x0, y0, period, seed), b = Lattice(x0 + 1, y0, period, seed);
  float c = Lattice(x0, y0 + 1, period, seed), d = Lattice(x0 + 1, y0 + 1, period, seed);
  float top = a + (b - a) * tx, bottom = c + (d - c) * tx;
  return top + (bottom - top) * ty;
}

}  // namespace tr
