#pragma once
// Paints a sky material's gradient behind the scene, with the sun's disc and
// glow and a layer of drifting clouds (a noise picture made at start-up). Drawn after the opaque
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

  void Init(bool gles);
  // `time` (seconds) drifts the clouds. False when there is no program to draw with.
  bool Draw(const Material& sky, const Mat4& viewProjection, float time);

  // Builds the program now instead of on first use; false with `error` when the driver refuses it.
  bool BuildProgram(std::string& error) { return program_.Build(error); }

 private:
  bool Ready();

  GlProgram program_;
  void PaintClouds();
  int inverse_ = -1, top_ = -1, bottom_ = -1, ground_ = -1, fogColor_ = -1, fogHorizon_ = -1;
  int toSun_ = -1, sunColor_ = -1, clouds_ = -1, drift_ = -1, cover_ = -1, cloudColor_ = -1;
  unsigned cloudTexture_ = 0;
  unsigned vertexArray_ = 0;
  unsigned buffers_[2] = {};
  int indexCount_ = 0;
};

}  // namespace tr
