// The painted surface pictures: noise that tiles without a seam, and a road
// whose markings stand out of the asphalt where the road's material puts them.
#include <gtest/gtest.h>

#include "content/look/ProceduralTextures.h"
#include "platform/core/Asset.h"
#include "platform/core/TileNoise.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/Mesh.h"

namespace {

TEST(ProceduralTexturesTest, NoiseTilesAcrossBothEdges) {
  for (float t : {0.0f, 0.13f, 0.5f, 0.77f}) {
    EXPECT_NEAR(tr::TileNoise(0, t, 8, 3), tr::TileNoise(1, t, 8, 3), 1e-5f);
    EXPECT_NEAR(tr::TileNoise(t, 0, 8, 3), tr::TileNoise(t, 1, 8, 3), 1e-5f);
  }
}

struct DrawingOn {
  DrawingOn() { tr::Mesh::drawing = true; }
  ~DrawingOn() { tr::Mesh::drawing = false; }
};

float Brightness(const tr::Sprite& picture, float u, float v) {
  int x = static_cast<int>(u * static_cast<float>(picture.width - 1));
  int y = static_cast<int>(v * static_cast<float>(picture.height - 1));
  const unsigned char* p = &picture.pixels[static_cast<size_t>((y * picture.width + x) * 4)];
  return (p[0] + p[1] + p[2]) / (3 * 255.0f);
}

TEST(ProceduralTexturesTest, RoadMarkingsRunDownTheMiddleAndAlongBothEdges) {
  DrawingOn drawing;
  const tr::Sprite* road = content::TextureOf(content::SurfaceTexture::Road);
  ASSERT_EQ(road->pixels.size(), static_cast<size_t>(road->width * road->height * 4));
  float asphalt = Brightness(*road, 0.25f, 0.3f);
  EXPECT_LT(asphalt, 0.35f);
  EXPECT_GT(Brightness(*road, 0.005f, 0.2f), asphalt + 0.4f);  // the centre line's dash
  EXPECT_LT(Brightness(*road, 0.005f, 0.8f), asphalt + 0.1f);  // and the gap after it
  EXPECT_GT(Brightness(*road, 0.47f, 0.8f), asphalt + 0.4f);   // an edge line, unbroken
  // One picture across the road's width, whatever the width.
  EXPECT_FLOAT_EQ(content::RoadMaterial(12).textureScale.x, 10.0f / 12);
}

}  // namespace
