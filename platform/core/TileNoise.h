#pragma once
// Smooth value noise that tiles: `period` cells across 0..1 on each axis, the
// same at 0 and at 1, so pictures painted from it (clouds, grass, asphalt)
// repeat without a seam. Deterministic for a seed; values 0..1.
namespace tr {

float TileNoise(float x, float y, int period, unsigned seed);

}  // namespace tr
