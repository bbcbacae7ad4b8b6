/*
 * Gathers coloured, textured triangles in a CPU buffer and sends them to GL in one draw call per
 * run of equal texture and alpha mode. Init comes first, then Begin, any number of shapes, and
 * Flush. A shape that needs another texture or mode flushes the earlier ones itself, which keeps
 * the drawing order.
 */
#include "platform/render/UiBatch.h"

#include <epoxy/gl.h>

#include <cstddef>

#include "platform/render/Shaders.h"

namespace tr {

UiBatch::~UiBatch() {
  if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
}

bool UiBatch::Init(bool gles, std::string& error) {
  program_.Define("ui", shaders::kUiVertex, shaders::kUiFragment, gles);
  // On failure no GL buffers exist yet; their names stay 0 and the destructor skips them.
  if (!program_.Build(error)) return false;  // the first frame draws widgets
  screenUniform_ = program_.Uniform("uScreen");
  textureUniform_ = program_.Uniform("uTexture");
  alphaOnlyUniform_ = program_.Uniform("uAlphaOnly");
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &vertexBuffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  const auto stride = static_cast<GLsizei>(sizeof(Vertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, r)));
  glBindVertexArray(0);
  // 32768 vertices hold 5461 quads of six before the vector has to grow.
  vertices_.reserve(1 << 15);
  return true;
}

void UiBatch::Begin(Vec2 screenSize) {
  screen_ = screenSize;
  // Shapes not flushed by now are dropped, so Flush must come before a second Begin.
  vertices_.clear();
  texture_ = 0;
  glViewport(0, 0, static_cast<GLsizei>(screenSize.x), static_cast<GLsizei>(screenSize.y));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void UiBatch::Use(unsigned texture, bool alphaOnly) {
  if (texture == texture_ && alphaOnly == alphaOnly_) return;
  // Must run before the two assignments: Flush draws the waiting vertices with the texture and
  // mode still stored here.
  Flush();
  texture_ = texture;
  alphaOnly_ = alphaOnly;
}

void UiBatch::Quad(Rect rect, Color color, unsigned texture, UvRect uv, bool alphaOnly) {
  // An alpha of 0.002 is about half a step of an 8-bit channel, so skipping it loses nothing
  // visible and saves a possible texture switch.
  if (rect.width <= 0 || rect.height <= 0 || color.a <= 0.002f) return;
  Use(texture, alphaOnly);
  // Corners run from the bottom left through bottom right and top right to top left; the two
  // triangles a-b-c and a-c-d share the diagonal.
  Vec2 a{rect.x, rect.y}, b{rect.x + rect.width, rect.y}, c{rect.x + rect.width, rect.y + rect.height},
      d{rect.x, rect.y + rect.height};
  Vec2 ta{uv.u0, uv.v0}, tb{uv.u1, uv.v0}, tc{uv.u1, uv.v1}, td{uv.u0, uv.v1};
  Push(a, ta, color);
  Push(b, tb, color);
  Push(c, tc, color);
  Push(a, ta, color);
  Push(c, tc, color);
  Push(d, td, color);
}

void UiBatch::Triangle(const Vec2 (&points)[3], const Vec2 (&uvs)[3], Color color, unsigned texture, bool alphaOnly) {
  if (color.a <= 0.002f) return;
  Use(texture, alphaOnly);
  for (int i = 0; i < 3; ++i) Push(points[i], uvs[i], color);
}

void UiBatch::Flush() {
  if (vertices_.empty()) return;
  program_.Use();
  glUniform2f(screenUniform_, screen_.x, screen_.y);
  glUniform1i(textureUniform_, 0);
  glUniform1i(alphaOnlyUniform_, alphaOnly_ ? 1 : 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  size_t bytes = vertices_.size() * sizeof(Vertex);
  // Growing to twice the need avoids reallocating for each slightly larger batch: 1000 bytes
  // reserve 2000, and later batches up to that size reuse them.
  if (bytes > bufferCapacity_) {
    bufferCapacity_ = bytes * 2;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferCapacity_), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  ++drawCalls_;
  vertices_.clear();
}

}  // namespace tr
