/*
 * Draws the sky as a grid covering the whole view, coloured by the material, the sun and the fog,
 * with drifting clouds from a texture made on the CPU. Init builds the grid and defines the
 * program; the cloud texture and uniform locations wait for the first Draw that finds the program
 * ready. Draw relies on the depth buffer to keep the sky behind what is already there, and leaves
 * depth writes and face culling on.
 */
#include "platform/render/SkyPass.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/TileNoise.h"
#include "platform/graphics/Light.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/render/Matrices.h"
#include "platform/render/Shaders.h"

namespace tr {

namespace {

// The grid has 25 x 17 = 425 corners, well within 16-bit indices; a much finer one would need a
// wider index type here and in the draw call.
constexpr int kColumns = 24;
constexpr int kRows = 16;
constexpr int kCloudSize = 128;
constexpr float kCloudCover = 0.52f;  // share of the sky the clouds may cover
constexpr float kCloudSpeed = 0.004f;  // picture widths a second

}  // namespace

SkyPass::~SkyPass() {
  if (cloudTexture_) glDeleteTextures(1, &cloudTexture_);
  if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(2, buffers_);
}

void SkyPass::Init(bool gles) {
  program_.Define("sky", shaders::kSkyVertex, shaders::kSkyFragment, gles);
  std::vector<float> corners;
  for (int row = 0; row <= kRows; ++row) {
    for (int column = 0; column <= kColumns; ++column) {
      // Corners run from -1 to 1 in clip space, so column 12 of 24 sits at 0. The bounds are
      // inclusive because a row of 24 cells has 25 corners.
      corners.push_back(-1.0f + 2.0f * static_cast<float>(column) / kColumns);
      corners.push_back(-1.0f + 2.0f * static_cast<float>(row) / kRows);
    }
  }
  std::vector<std::uint16_t> indices;
  // Corners are stored row by row, 25 to a row, so at(0, 1) is 25.
  auto at = [](int column, int row) { return static_cast<std::uint16_t>(row * (kColumns + 1) + column); };
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // Two triangles a cell, sharing the diagonal from lower left to upper right.
      indices.insert(indices.end(), {at(column, row), at(column + 1, row), at(column + 1, row + 1), at(column, row),
                                     at(column + 1, row + 1), at(column, row + 1)});
    }
  }
  indexCount_ = static_cast<int>(indices.size());
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(2, buffers_);
  glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(float)), corners.data(), GL_STATIC_DRAW);
  // The vertex array records this binding, so it must be made while that array is bound and not
  // undone before the array is released.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)), indices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glBindVertexArray(0);
}

void SkyPass::PaintClouds() {
  std::vector<unsigned char> pixels(static_cast<size_t>(kCloudSize * kCloudSize));
  for (int y = 0; y < kCloudSize; ++y) {
    for (int x = 0; x < kCloudSize; ++x) {
      float u = static_cast<float>(x) / kCloudSize, v = static_cast<float>(y) / kCloudSize;
      // The weights add up to 1, so noise between 0 and 1 stays within a byte after scaling by
      // 255.
      float n = TileNoise(u, v, 4, 1) * 0.55f + TileNoise(u, v, 8, 2) * 0.28f + TileNoise(u, v, 16, 3) * 0.17f;
      pixels[static_cast<size_t>(y * kCloudSize + x)] = static_cast<unsigned char>(std::lround(n * 255));
    }
  }
  glGenTextures(1, &cloudTexture_);
  glBindTexture(GL_TEXTURE_2D, cloudTexture_);
  // Rows are tightly packed single bytes; an alignment of 1 keeps the upload right for any
  // kCloudSize, not only multiples of 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, kCloudSize, kCloudSize, 0, GL_RED, GL_UNSIGNED_BYTE, pixels.data());
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // The drift grows with time and the shader's coordinates pass 1, so the picture has to repeat.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

bool SkyPass::Ready() {
  if (!program_.Ready()) return false;
  // A location of 0 or more shows that the setup below has already run, so the clouds are painted
  // once and not on every frame.
  if (inverse_ >= 0) return true;
  PaintClouds();
  inverse_ = program_.Uniform("uInverseViewProjection");
  top_ = program_.Uniform("uTop");
  bottom_ = program_.Uniform("uBottom");
  ground_ = program_.Uniform("uGround");
  fogColor_ = program_.Uniform("uFogColor");
  fogHorizon_ = program_.Uniform("uFogHorizon");
  toSun_ = program_.Uniform("uToSun");
  sunColor_ = program_.Uniform("uSunColor");
  clouds_ = program_.Uniform("uClouds");
  drift_ = program_.Uniform("uCloudDrift");
  cover_ = program_.Uniform("uCloudCover");
  cloudColor_ = program_.Uniform("uCloudColor");
  return true;
}

bool SkyPass::Draw(const Material& sky, const Mat4& viewProjection, float time) {
  if (!Ready()) return false;
  program_.Use();
  const Light* sun = Light::Sun();
  // The shader wants the direction towards the sun, the reverse of the way its light travels. With
  // no sun the colour is black, so the upward placeholder adds no glow or disc.
  Vec3 toSun = sun ? -sun->Direction().Normalized() : Vec3{0, 1, 0};
  Color light = sun ? sun->color : Color::Black();
  // The cap keeps a very strong sun from washing out the glow and the clouds.
  float intensity = sun ? std::min(sun->intensity, 1.2f) : 0.0f;
  glUniform3f(toSun_, toSun.x, toSun.y, toSun.z);
  glUniform3f(sunColor_, light.r * intensity, light.g * intensity, light.b * intensity);
  // Clouds take the horizon's colour, brightened by the sun: white at noon, grey under overcast, dark at night.
  Color bottom = sky.skyBottom;
  // For a horizon of 0.8 and a white sun at intensity 1 this gives 0.28 + 0.8, held to 1; with no
  // sun only 0.28 is left.
  auto lift = [intensity](float horizon, float sunPart) { return std::min(horizon * 0.35f + sunPart * intensity * 0.8f, 1.0f); };
  glUniform3f(cloudColor_, lift(bottom.r, light.r), lift(bottom.g, light.g), lift(bottom.b, light.b));
  glUniform1f(cover_, kCloudCover);
  // At 0.004 widths a second the picture wraps after 250 seconds one way and 625 the other.
  glUniform2f(drift_, time * kCloudSpeed, time * kCloudSpeed * 0.4f);
  // Unit 2 is used because the shadow map occupies unit 1; unit 0 is made active again for other
  // code.
  glUniform1i(clouds_, 2);
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, cloudTexture_);
  glActiveTexture(GL_TEXTURE0);
  Mat4 inverse = Inverse(viewProjection);
  glUniformMatrix4fv(inverse_, 1, GL_FALSE, inverse.m);
  glUniform3f(top_, sky.skyTop.r, sky.skyTop.g, sky.skyTop.b);
  glUniform3f(bottom_, sky.skyBottom.r, sky.skyBottom.g, sky.skyBottom.b);
  glUniform3f(ground_, sky.groundColor.r, sky.groundColor.g, sky.groundColor.b);
  Color fog = RenderSettings::fogColor;
  glUniform3f(fogColor_, fog.r, fog.g, fog.b);
  glUniform1f(fogHorizon_, RenderSettings::fog ? 0.85f : 0.0f);
  glEnable(GL_DEPTH_TEST);
  // The sky lies exactly at the cleared depth of 1, so a strict less-than test would reject it
  // everywhere.
  glDepthFunc(GL_LEQUAL);
  // Depth writes are off while the sky is drawn and must come back on afterwards, because a later
  // depth clear would otherwise do nothing.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(vertexArray_);
  glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_SHORT, nullptr);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
  return true;
}

}  // namespace tr
