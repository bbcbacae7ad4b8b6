#pragma once
// The game's surface pictures, painted in code from tileable noise the first
// time a level asks for them: asphalt with its lane markings, grass, sand,
// snow, concrete and brushed metal. Each is a greyish detail picture that
// the surface's own colour tints, so one grass serves every green. With no
// renderer in the process the pictures stay unpainted (nothing would show them).
#include "platform/core/Math.h"

namespace tr {
class Material;
class Sprite;
}  // namespace tr

namespace content {

// Beam is a headlight's pool of light: bright near the car, fading with distance and to the sides (in its alpha).
enum class SurfaceTexture { Asphalt, Road, Grass, Sand, Snow, Concrete, Metal, Beam };

const tr::Sprite* TextureOf(SurfaceTexture texture);

// The road's material for a road of that width: markings down the middle and along both edges.
const tr::Material& RoadMaterial(float roadWidth);
// A lit material of that colour carrying the detail picture, shared by every surface asking the same.
const tr::Material& DetailMaterial(SurfaceTexture texture, tr::Color colour);

}  // namespace content
