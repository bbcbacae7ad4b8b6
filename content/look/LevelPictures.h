#pragma once
// The level selection's pictures, painted from each level's own data: its
// sky over its ground in the level's theme colours, and its course seen from
// above, from the start (green) to the chequered finish. Painted only when
// something draws.
namespace content {

// Paints the picture named "level_N" of the asset library for level N (1-based).
void PaintLevelPicture(int levelNumber);

}  // namespace content
