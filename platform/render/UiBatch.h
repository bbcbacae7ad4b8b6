#pragma once
// Collects the 2-D triangles of widgets, text and toasts and draws them in as
// few calls as the texture changes allow, in the order they were added.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/GlProgram.h"
#include "platform/ui/Rect.h"

namespace tr {

struct UvRect {
  float u0 = 0, v0 = 1, u1 = 1, v1 = 0;  // at the bottom-left and top-right corners
};

class UiBatch {
 public:
  UiBatch() = default;
  ~UiBatch();
  UiBatch(const UiBatch&) = delete;
  UiBatch& operator=(const UiBatch&) = delete;

  bool Init(bool gles, std::string& error);
  // Starts a pass over the whole screen; sets the blending and viewport it needs.
  void Begin(Vec2 screenSize);
  void Quad(Rect rect, Color color, unsigned texture, UvRect uv = {}, bool alphaOnly = false);
  void Triangle(const Vec2 (&points)[3], const Vec2 (&uvs)[3], Color color, unsigned texture, bool alphaOnly = false);
  // Draws what has been collected. Call before anything else touches GL state,
  // and at the end; Begin again afterwards to go on.
  void Flush();
  int drawCalls() const { return drawCalls_; }
  void ResetCount() { drawCalls_ = 0; }

 private:
  struct Vertex {
    float x, y, u, v, r, g, b, a;
  };
  void Use(unsigned texture, bool alphaOnly);
  void Push(Vec2 p, Vec2 uv, Color c) { vertices_.push_back({p.x, p.y, uv.x, uv.y, c.r, c.g, c.b, c.a}); }

  GlProgram program_;
  int screenUniform_ = -1, textureUniform_ = -1, alphaOnlyUniform_ = -1;
  unsigned vertexArray_ = 0, vertexBuffer_ = 0;
  size_t bufferCapacity_ = 0;
  std::vector<Vertex> vertices_;
  unsigned texture_ = 0;
  bool alphaOnly_ = false;
  Vec2 screen_{1280, 720};
  int drawCalls_ = 0;
};

}  // namespace tr
