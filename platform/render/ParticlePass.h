#pragma once
// Draws weather particle effects as camera-facing quads (rain as streaks
// along its fall), one draw per effect, blended over the scene and fogged
// like it. Each quad's four corners carry its particle, and the vertex shader
// spreads them: the software renderer runs its whole vertex pipeline (and
// allocates) once per instance of an instanced draw, so thousands of
// instances cost far more than one plain draw of the same quads. The buffers
// are sized once for the largest effect, so drawing allocates nothing.
#include <span>
#include <string>
#include <vector>

#include "platform/graphics/ParticleEffect.h"
#include "platform/render/GlProgram.h"

namespace tr {

class Camera;
class Frustum;

class ParticlePass {
 public:
  ParticlePass() = default;
  ~ParticlePass();
  ParticlePass(const ParticlePass&) = delete;
  ParticlePass& operator=(const ParticlePass&) = delete;

  void Init(bool gles);
  // Returns the particles drawn; adds its draw calls to `drawCalls`.
  int Draw(std::span<const ParticleEffect* const> effects, const Camera& camera, const Mat4& viewProjection, float time,
           int& drawCalls);

  // Builds the program now instead of on first use; false with `error` when the driver refuses it.
  bool BuildProgram(std::string& error) { return program_.Build(error); }

 private:
  bool Ready();
  // Writes the sampled particles the view can show; returns how many.
  int Upload(int count, const Frustum& frustum, float streak);

  GlProgram program_;
  int viewProjection_ = -1, cameraPosition_ = -1, cameraRight_ = -1, cameraUp_ = -1, streak_ = -1, color_ = -1;
  int fogMode_ = -1, fogParams_ = -1, fogColor_ = -1;
  unsigned vertexArray_ = 0, indices_ = 0, vertices_ = 0;
  std::vector<Particle> particles_;
  std::vector<float> vertexData_;
};

}  // namespace tr
