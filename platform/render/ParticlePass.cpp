#include "platform/render/ParticlePass.h"

#include <epoxy/gl.h>

#include "platform/core/Object.h"
#include "platform/graphics/Camera.h"
#include "platform/render/FogUniforms.h"
#include "platform/render/Shaders.h"

namespace tr {

namespace {
constexpr int kFloatsPerParticle = 8;  // position and size, velocity and alpha
constexpr float kRainStreak = 0.035f;  // seconds of fall a raindrop's streak shows
}  // namespace

ParticlePass::~ParticlePass() {
  if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
  if (corners_) glDeleteBuffers(1, &corners_);
  if (instances_) glDeleteBuffers(1, &instances_);
}

bool ParticlePass::Init(bool gles, std::string& error) {
  if (!program_.Build("particle", shaders::kParticleVertex, shaders::kParticleFragment, gles, error)) return false;
  viewProjection_ = program_.Uniform("uViewProjection");
  cameraPosition_ = program_.Uniform("uCameraPosition");
  cameraRight_ = program_.Uniform("uCameraRight");
  cameraUp_ = program_.Uniform("uCameraUp");
  streak_ = program_.Uniform("uStreak");
  color_ = program_.Uniform("uColor");
  fogMode_ = program_.Uniform("uFogMode");
  fogParams_ = program_.Uniform("uFogParams");
  fogColor_ = program_.Uniform("uFogColor");
  particles_.resize(ParticleEffect::kMaxParticles);
  instanceData_.resize(static_cast<size_t>(ParticleEffect::kMaxParticles) * kFloatsPerParticle);
  const float corners[8] = {-1, -1, 1, -1, -1, 1, 1, 1};
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &corners_);
  glBindBuffer(GL_ARRAY_BUFFER, corners_);
  glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glGenBuffers(1, &instances_);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceData_.size() * sizeof(float)), nullptr, GL_DYNAMIC_DRAW);
  const auto stride = static_cast<GLsizei>(kFloatsPerParticle * sizeof(float));
  for (GLuint attribute = 1; attribute <= 2; ++attribute) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>((attribute - 1) * 4 * sizeof(float)));
    glVertexAttribDivisor(attribute, 1);
  }
  glBindVertexArray(0);
  return true;
}

void ParticlePass::Upload(int count) {
  for (int i = 0; i < count; ++i) {
    const Particle& p = particles_[static_cast<size_t>(i)];
    float* out = &instanceData_[static_cast<size_t>(i) * kFloatsPerParticle];
    out[0] = p.position.x, out[1] = p.position.y, out[2] = p.position.z, out[3] = p.size;
    out[4] = p.velocity.x, out[5] = p.velocity.y, out[6] = p.velocity.z, out[7] = p.alpha;
  }
  auto bytes = static_cast<GLsizeiptr>(static_cast<size_t>(count) * kFloatsPerParticle * sizeof(float));
  glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, instanceData_.data());
}

int ParticlePass::Draw(std::span<const ParticleEffect* const> effects, const Camera& camera, const Mat4& viewProjection,
                       float time, int& drawCalls) {
  if (effects.empty()) return 0;
  program_.Use();
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, viewProjection.m);
  const Transform& eye = camera.transform();
  Vec3 at = eye.position(), right = eye.right(), up = eye.up();
  glUniform3f(cameraPosition_, at.x, at.y, at.z);
  glUniform3f(cameraRight_, right.x, right.y, right.z);
  glUniform3f(cameraUp_, up.x, up.y, up.z);
  SetFogUniforms(fogMode_, fogParams_, fogColor_);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  int drawn = 0;
  for (const ParticleEffect* effect : effects) {
    if (!camera.DrawsLayer(effect->gameObject().layer())) continue;
    int count = effect->Sample(time, particles_);
    if (count == 0) continue;
    Upload(count);
    Color c = effect->ParticleColor();
    glUniform4f(color_, c.r, c.g, c.b, c.a);
    glUniform1f(streak_, effect->kind == ParticleKind::Rain ? kRainStreak : 0.0f);
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, count);
    ++drawCalls;
    drawn += count;
  }
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  return drawn;
}

}  // namespace tr
