#include "platform/render/SkyPass.h"

#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include "platform/graphics/Material.h"
#include "platform/graphics/RenderSettings.h"
#include "platform/render/Matrices.h"
#include "platform/render/Shaders.h"

namespace tr {

namespace {
constexpr int kColumns = 24;
constexpr int kRows = 16;
}  // namespace

SkyPass::~SkyPass() {
  if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(2, buffers_);
}

bool SkyPass::Init(bool gles, std::string& error) {
  if (!program_.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment, gles, error)) return false;
  inverse_ = program_.Uniform("uInverseViewProjection");
  top_ = program_.Uniform("uTop");
  bottom_ = program_.Uniform("uBottom");
  ground_ = program_.Uniform("uGround");
  fogColor_ = program_.Uniform("uFogColor");
  fogHorizon_ = program_.Uniform("uFogHorizon");
  std::vector<float> corners;
  for (int row = 0; row <= kRows; ++row) {
    for (int column = 0; column <= kColumns; ++column) {
      corners.push_back(-1.0f + 2.0f * static_cast<float>(column) / kColumns);
      corners.push_back(-1.0f + 2.0f * static_cast<float>(row) / kRows);
    }
  }
  std::vector<std::uint16_t> indices;
  auto at = [](int column, int row) { return static_cast<std::uint16_t>(row * (kColumns + 1) + column); };
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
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
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)), indices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glBindVertexArray(0);
  return true;
}

void SkyPass::Draw(const Material& sky, const Mat4& viewProjection) {
  program_.Use();
  Mat4 inverse = Inverse(viewProjection);
  glUniformMatrix4fv(inverse_, 1, GL_FALSE, inverse.m);
  glUniform3f(top_, sky.skyTop.r, sky.skyTop.g, sky.skyTop.b);
  glUniform3f(bottom_, sky.skyBottom.r, sky.skyBottom.g, sky.skyBottom.b);
  glUniform3f(ground_, sky.groundColor.r, sky.groundColor.g, sky.groundColor.b);
  Color fog = RenderSettings::fogColor;
  glUniform3f(fogColor_, fog.r, fog.g, fog.b);
  glUniform1f(fogHorizon_, RenderSettings::fog ? 0.85f : 0.0f);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(vertexArray_);
  glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_SHORT, nullptr);
  glDepthMask(GL_TRUE);
  glEnable(GL_CULL_FACE);
}

}  // namespace tr
