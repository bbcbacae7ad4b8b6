#pragma once
// The sun's shadow map: before a camera's scene is drawn, every shadow
// caster near what the camera looks at is drawn into a depth picture seen
// from the sun, and the mesh shader compares each pixel with it. The box the
// map covers follows the camera in whole texels, so shadows do not crawl as
// the camera moves. Without a sun (and for minimaps) the mesh pass samples a
// one-texel map that shadows nothing instead, with no clear of the big map
// and no switch of framebuffer in the middle of a frame.
#include <string>

#include "platform/core/Math.h"
#include "platform/render/GlProgram.h"

namespace tr {

class ShadowPass {
 public:
  static constexpr float kReach = 36;    // metres from the box's centre to its sides
  static constexpr float kDepth = 160;   // metres of the box along the sun's rays

  ShadowPass() = default;
  ~ShadowPass();
  ShadowPass(const ShadowPass&) = delete;
  ShadowPass& operator=(const ShadowPass&) = delete;

  // `size`: texels a side of the map.
  bool Init(bool gles, int size, std::string& error);
  // Sets up drawing casters into the map for a box around `focus`; returns false with no sun
  // (or no program to draw with).
  bool Begin(Vec3 focus, Vec3 sunDirection);
  // One caster (its mesh's vertex array must be bound by the caller).
  void SetModel(const Mat4& model) const;
  // Back to `framebuffer` (the screen's or the 3-D view's); the map is bound to texture unit 1 for the mesh pass.
  void End(unsigned framebuffer, int viewportX, int viewportY, int viewportWidth, int viewportHeight);
  // Nothing is shadowed in the next mesh pass (cameras without a sun, minimaps).
  void UseLit();
  // World to map coordinates (0..1 and depth), for the mesh shader.
  const Mat4& shadowMatrix() const { return shadowMatrix_; }
  const Mat4& lightViewProjection() const { return lightViewProjection_; }
  unsigned texture() const { return depth_; }
  int size() const { return size_; }

  // Builds the program now instead of on first use; false with `error` when the driver refuses it.
  bool BuildProgram(std::string& error) { return program_.Build(error); }

 private:
  bool Ready();

  GlProgram program_;
  int model_ = -1, viewProjection_ = -1;
  int size_ = 1024;
  unsigned framebuffer_ = 0, depth_ = 0, lit_ = 0;
  Mat4 lightViewProjection_;
  Mat4 shadowMatrix_;
};

}  // namespace tr
