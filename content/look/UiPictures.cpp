#include "content/look/UiPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "platform/core/Asset.h"
#include "platform/graphics/Mesh.h"

namespace content {

namespace {

constexpr int kSize = 128;

// Coverage 0..1 of a pixel by a shape given as its signed distance in pixels (negative inside).
float Cover(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

float Ring(float x, float y) {
  float r = std::hypot(x, y);
  return Cover(std::max(r - 62, 44 - r));
}

float Disc(float x, float y) { return Cover(std::hypot(x, y) - 62); }

float Box(float x, float y, float halfWidth, float halfHeight) {
  return std::max(std::fabs(x) - halfWidth, std::fabs(y) - halfHeight);
}

// A padlock: a body with a shackle arching over it (y grows downwards).
float Lock(float x, float y) {
  float body = Box(x, y - 18, 40, 32);
  float r = std::hypot(x, y + 14);
  float shackle = std::max(std::max(r - 30, 18 - r), y - 14);
  float slot = Box(x, y - 26, 3.5f, 10);
  float cut = std::min(std::hypot(x, y - 12) - 8, slot);
  return Cover(std::max(std::min(body, shackle), -cut));
}

// Five points, the top one up (y grows downwards).
float Star(float x, float y) {
  float angle = std::atan2(x, -y);
  float reach = 27 + 35 * std::pow(std::fabs(std::cos(angle * 2.5f)), 4.0f);
  return Cover(std::hypot(x, y) - reach);
}

// Clear in the middle, closing in towards the edges and darkest in the corners.
float Vignette(float x, float y) {
  float reach = std::clamp((std::hypot(x, y) / (kSize * 0.5f * 1.41421356f) - 0.3f) / 0.7f, 0.0f, 1.0f);
  return 0.9f * reach * reach * (3 - 2 * reach);
}

float Shape(UiPicture picture, float x, float y) {
  switch (picture) {
    case UiPicture::Ring: return Ring(x, y);
    case UiPicture::Disc: return Disc(x, y);
    case UiPicture::Lock: return Lock(x, y);
    case UiPicture::Star: return Star(x, y);
    case UiPicture::Vignette: return Vignette(x, y);
  }
  return 0;
}

const std::array<const char*, 5> kNames{"ui ring", "ui disc", "ui lock", "ui star", "ui vignette"};

void Paint(tr::Sprite& sprite, UiPicture picture) {
  sprite.width = sprite.height = kSize;
  sprite.pixels.assign(static_cast<size_t>(kSize * kSize * 4), 255);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      float cx = static_cast<float>(x) + 0.5f - kSize * 0.5f, cy = static_cast<float>(y) + 0.5f - kSize * 0.5f;
      sprite.pixels[static_cast<size_t>((y * kSize + x) * 4 + 3)] =
          static_cast<unsigned char>(std::lround(Shape(picture, cx, cy) * 255));
    }
  }
}

}  // namespace

const tr::Sprite* PictureOf(UiPicture picture) {
  tr::Sprite* sprite = tr::AssetLibrary::Get().Picture(kNames[static_cast<size_t>(picture)]);
  if (tr::Mesh::drawing && sprite->pixels.empty()) Paint(*sprite, picture);
  return sprite;
}

}  // namespace content
