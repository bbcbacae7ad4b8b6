/*
 * Paints the surface pictures pixel by pixel and hands out the materials that carry them. A
 * material request goes to TextureOf, which finds the picture by name in the asset library and, if
 * something draws and the picture is still empty, runs the painter from that texture's table row.
 * Painters are plain functions from a point in the unit square to a colour, built on seeded noise
 * and hashes.
 */
#include "content/look/ProceduralTextures.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/core/Asset.h"
#include "platform/core/TileNoise.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"

namespace content {

namespace {

constexpr int kSize = 256;

// Scrambles a pixel's coordinates and a seed into a repeatable value from 0 to 1. The arithmetic
// is unsigned, where overflow wraps by definition; the low 16 bits are kept, hence the division by
// 65535.
float Hash(int x, int y, unsigned seed) {
  auto h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u + seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Several octaves of noise, 0..1, tiling at the picture's edges.
float Fractal(float x, float y, int period, unsigned seed, int octaves) {
  float sum = 0, weight = 0, amplitude = 1;
  for (int o = 0; o < octaves; ++o) {
    // Each octave doubles the period and halves the weight. Three octaves weigh 1 + 0.5 + 0.25 =
    // 1.75, and dividing by that at the end brings the sum back to the range of a single octave.
    sum += tr::TileNoise(x, y, period << o, seed + static_cast<unsigned>(o)) * amplitude;
    weight += amplitude;
    amplitude *= 0.5f;
  }
  return sum / weight;
}

struct Rgb {
  float r, g, b;
};

using Painter = Rgb (*)(float x, float y);

Rgb Grey(float v) { return {v, v, v}; }

Rgb Asphalt(float x, float y) {
  float grain = Fractal(x, y, 32, 11, 3), speck = Hash(static_cast<int>(x * kSize), static_cast<int>(y * kSize), 5);
  float v = 0.78f + (grain - 0.5f) * 0.25f + (speck > 0.93f ? 0.12f : 0.0f);
  return Grey(v);
}

// In its own colours, untinted. Across the picture: the road's centre at both
// side edges, its edges in the middle (see RoadMaterial).
Rgb Road(float x, float y) {
  Rgb base = Asphalt(x, y);
  float wear = 0.8f + 0.2f * Fractal(x, y, 16, 23, 2);
  // The dash fills 0.45 of the picture's length: at 10 m a picture, 4.5 m of paint and 5.5 m of
  // gap.
  bool centre = (x < 0.012f || x > 0.988f) && y < 0.45f;
  // The road's two edges meet at x = 0.5, so one band on either side of it paints both edge lines.
  // On an 8 m road they lie from 0.14 m to 0.30 m in from the edge.
  bool edge = std::abs(x - 0.5f) > 0.018f && std::abs(x - 0.5f) < 0.038f;
  if (centre || edge) return Grey(0.92f * wear);
  float tyreTracks = 1 - 0.12f * std::exp(-std::pow((std::abs(x - 0.5f) - 0.25f) * 18, 2.0f));
  return {base.r * 0.27f * tyreTracks, base.g * 0.28f * tyreTracks, base.b * 0.30f * tyreTracks};
}

Rgb Grass(float x, float y) {
  float patches = Fractal(x, y, 4, 31, 3), blades = Fractal(x, y, 64, 37, 2);
  return {0.70f + patches * 0.2f + blades * 0.1f, 0.72f + patches * 0.22f + blades * 0.12f, 0.68f + blades * 0.1f};
}

Rgb Sand(float x, float y) {
  // Six whole waves up the picture, so the sine meets itself at top and bottom; the noise bends
  // the ridges.
  float dunes = std::sin((y + Fractal(x, y, 4, 41, 2) * 0.6f) * 6.2831853f * 6) * 0.5f + 0.5f;
  float grain = Hash(static_cast<int>(x * kSize), static_cast<int>(y * kSize), 43);
  return Grey(0.86f + dunes * 0.08f + grain * 0.08f);
}

Rgb Snow(float x, float y) {
  float drift = Fractal(x, y, 8, 51, 3), sparkle = Hash(static_cast<int>(x * kSize), static_cast<int>(y * kSize), 53);
  float v = 0.9f + drift * 0.1f + (sparkle > 0.985f ? 0.1f : 0.0f);
  return {v * 0.97f, v * 0.98f, v};
}

Rgb Concrete(float x, float y) {
  float stain = Fractal(x, y, 8, 61, 3);
  // Four joints a picture, each 0.005 of its height: at 256 pixels that is one row.
  bool joint = std::fmod(y * 4, 1.0f) < 0.02f;
  return Grey(joint ? 0.6f : 0.82f + stain * 0.18f);
}

Rgb Metal(float x, float y) {
  float brushed = Fractal(x * 0.05f, y, 64, 71, 2);
  return Grey(0.82f + brushed * 0.18f);
}

// Across: u; along the beam: y from the lamps (0) outwards (1). Alpha in the fourth channel.
struct Rgba {
  Rgb rgb;
  float alpha;
};

Rgba BeamLight(float x, float y) {
  // Fades to nothing at both sides and at the far end; the last factor ramps up over the first
  // twelfth, so the light starts softly at the lamps.
  float across = std::sin(x * 3.14159265f), along = std::pow(1 - y, 1.4f) * std::fmin(y * 12, 1.0f);
  return {{1.0f, 0.93f, 0.74f}, across * across * along};
}

Rgb Beam(float x, float y) { return BeamLight(x, y).rgb; }

struct TextureRow {
  const char* name;
  Painter painter;
};

// Indexed by SurfaceTexture.
const std::array<TextureRow, 8> kTextures{{{"asphalt", Asphalt},
                                           {"road markings", Road},
                                           {"grass", Grass},
                                           {"sand", Sand},
                                           {"snow", Snow},
                                           {"concrete", Concrete},
                                           {"metal", Metal},
                                           {"beam", Beam}}};

unsigned char Byte(float v) { return static_cast<unsigned char>(std::lround(std::fmin(std::fmax(v, 0.0f), 1.0f) * 255)); }

void PaintPicture(tr::Sprite& picture, Painter painter) {
  picture.width = picture.height = kSize;
  picture.pixels.resize(static_cast<size_t>(kSize * kSize * 4));
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      Rgb c = painter((static_cast<float>(x) + 0.5f) / kSize, (static_cast<float>(y) + 0.5f) / kSize);
      unsigned char* p = &picture.pixels[static_cast<size_t>((y * kSize + x) * 4)];
      p[0] = Byte(c.r);
      p[1] = Byte(c.g);
      p[2] = Byte(c.b);
      // A painter returns no alpha, so the beam is recognised by its function and evaluated again
      // for it; the other pictures are opaque.
      p[3] = painter == Beam ? Byte(BeamLight((static_cast<float>(x) + 0.5f) / kSize, (static_cast<float>(y) + 0.5f) / kSize).alpha) : 255;
    }
  }
}

}  // namespace

const tr::Sprite* TextureOf(SurfaceTexture texture) {
  const TextureRow& row = kTextures[static_cast<size_t>(texture)];
  tr::Sprite* picture = tr::AssetLibrary::Get().Picture(std::string("surface ") + row.name);
  if (tr::Mesh::drawing && picture->pixels.empty()) PaintPicture(*picture, row.painter);
  return picture;
}

const tr::Material& DetailMaterial(SurfaceTexture texture, tr::Color colour) {
  char key[96];
  std::snprintf(key, sizeof key, "detail %d %.3f %.3f %.3f", static_cast<int>(texture), colour.r, colour.g, colour.b);
  tr::Material& material = tr::Material::Get(key);
  // The detail pictures average about 0.9: the tint makes up for it.
  material.color = {colour.r * 1.1f, colour.g * 1.1f, colour.b * 1.1f, colour.a};
  material.mainTexture = TextureOf(texture);
  return material;
}

const tr::Material& RoadMaterial(float roadWidth) {
  char key[48];
  // Roads whose widths agree to the centimetre share a material. An 8 m road spans 0.8 in surface
  // coordinates, and the scale of 10 / 8 = 1.25 below turns that into one full picture.
  std::snprintf(key, sizeof key, "road %.2f", roadWidth);
  tr::Material& material = tr::Material::Get(key);
  material.color = tr::Color::White();  // the picture carries the road's own colours
  material.mainTexture = TextureOf(SurfaceTexture::Road);
  // The surfaces' coordinates run 0.1 a metre: across, the road spans one picture width
  // centred on the picture's edge; along, one picture (a dash and a gap) every 10 m.
  material.textureScale = {10.0f / roadWidth, 1};
  return material;
}

}  // namespace content
