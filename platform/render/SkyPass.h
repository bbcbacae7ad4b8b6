#pragma once
// Paints a sky material's gradient behind the scene. Drawn after the opaque
// geometry at the far plane, so only the pixels the scene leaves uncovered
// are shaded; the colour is worked out on a coarse screen grid and blended
// across it, which costs a software renderer almost nothing per pixel.
#include <string>

#include "platform/core/Math.h"
#include "platform/render/GlProgram.h"

namespace tr {

class Material;

class SkyPass {
 public:
  SkyPass() = default;
  ~SkyPass();
  SkyPass(const SkyPass&) = delete;
  SkyPass& operator=(const SkyPass&) = delete;

  bool Init(bool gles, std::string& error);
  void Draw(const Material& sky, const Mat4& viewProjection);

 private:
  GlProgram program_;
  int inverse_ = -1, top_ = -1, bottom_ = -1, ground_ = -1, fogColor_ = -1, fogHorizon_ = -1;
  unsigned vertexArray_ = 0;
  unsigned buffers_[2] = {};
  int indexCount_ = 0;
};

}  // namespace tr
