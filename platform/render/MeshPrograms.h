#pragma once
// The mesh shader in its variants: with or without a picture, and for each
// fog mode, each built the first time a scene needs it. A software renderer spends most of
// a frame in this shader, so every pixel runs only the work its material and
// the scene's fog need.
#include <array>
#include <string>

#include "platform/render/GlProgram.h"

namespace tr {

struct MeshUniforms {
  int model = -1, normalMatrix = -1, viewProjection = -1, cameraPosition = -1, uvScale = -1, color = -1, texture = -1;
  int sunDirection = -1, sunColor = -1, ambient = -1, lit = -1, fogParams = -1, fogColor = -1;
  int uvOffset = -1;
  int shadowMatrix = -1, shadowMap = -1;
};

struct MeshProgram {
  GlProgram program;
  MeshUniforms uniforms;
};

class MeshPrograms {
 public:
  static constexpr int kFogModes = 4;
  static constexpr int kVariants = 2 * kFogModes;

  void Init(bool gles);
  // The variant's index, for callers that track per-variant state.
  static int IndexOf(bool textured, int fogMode) { return (textured ? kFogModes : 0) + fogMode; }
  // The variant, built on first use; null when it cannot be built.
  const MeshProgram* Get(int index);
  // Builds every variant now (a check that the driver takes them all); false with `error` when one fails.
  bool BuildAll(std::string& error);

 private:
  std::array<MeshProgram, kVariants> variants_;
};

}  // namespace tr
