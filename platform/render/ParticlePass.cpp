/*
 * Samples particle effects on the CPU and draws them as blended quads from one shared vertex
 * buffer. Init must run first, with a GL context current, to size the arrays and create the
 * buffers. For each effect Draw then samples into particles_, has Upload pack the visible ones
 * into vertexData_ and the GPU buffer, and issues a draw before the next effect overwrites both.
 */
#include "platform/render/ParticlePass.h"

#include <epoxy/gl.h>

#include <cstdint>
#include <vector>

#include "platform/core/Object.h"
#include "platform/graphics/Camera.h"
#include "platform/render/FogUniforms.h"
#include "platform/render/Frustum.h"
#include "platform/render/Shaders.h"

namespace tr {

namespace {
constexpr int kFloatsPerVertex = 10;  // the quad's corner, position and size, velocity and alpha
constexpr float kRainStreak = 0.035f;  // seconds of fall a raindrop's streak shows
// The order matters to the index pattern in Init: corners 1 and 2 are the ends of the diagonal
// both triangles share.
constexpr float kCorners[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
static_assert(ParticleEffect::kMaxParticles * 4 <= 65536, "the quads' corners are numbered in 16 bits");
}  // namespace

ParticlePass::~ParticlePass() {
  if (vertexArray_) glDeleteVertexArrays(1, &vertexArray_);
  if (indices_) glDeleteBuffers(1, &indices_);
  if (vertices_) glDeleteBuffers(1, &vertices_);
}

// The index buffer never changes after this, since particle i uses vertices 4i to 4i + 3 whatever
// it shows.
void ParticlePass::Init(bool gles) {
  program_.Define("particle", shaders::kParticleVertex, shaders::kParticleFragment, gles);
  particles_.resize(ParticleEffect::kMaxParticles);
  vertexData_.resize(static_cast<size_t>(ParticleEffect::kMaxParticles) * 4 * kFloatsPerVertex);
  std::vector<std::uint16_t> quads;
  quads.reserve(static_cast<size_t>(ParticleEffect::kMaxParticles) * 6);
  for (int i = 0; i < ParticleEffect::kMaxParticles; ++i) {
    auto first = static_cast<std::uint16_t>(i * 4);
    // Particle 1 starts at vertex 4 and gives 4, 5, 6 and 6, 5, 7.
    for (int corner : {0, 1, 2, 2, 1, 3}) quads.push_back(static_cast<std::uint16_t>(first + corner));
  }
  glGenVertexArrays(1, &vertexArray_);
  glBindVertexArray(vertexArray_);
  glGenBuffers(1, &indices_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size() * sizeof(std::uint16_t)), quads.data(),
               GL_STATIC_DRAW);
  glGenBuffers(1, &vertices_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  // Null data reserves the space only; Upload fills the front of it.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexData_.size() * sizeof(float)), nullptr, GL_DYNAMIC_DRAW);
  const auto stride = static_cast<GLsizei>(kFloatsPerVertex * sizeof(float));
  // Corner, position with size, velocity with alpha: byte offsets 0, 8 and 24 in a stride of 40.
  // These sizes must add up to kFloatsPerVertex and match the order Upload writes.
  const GLint sizes[3] = {2, 4, 4};
  size_t offset = 0;
  for (GLuint attribute = 0; attribute < 3; ++attribute) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, sizes[attribute], GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    offset += static_cast<size_t>(sizes[attribute]) * sizeof(float);
  }
  glBindVertexArray(0);
}

bool ParticlePass::Ready() {
  if (!program_.Ready()) return false;
  // A found view-projection location means the lookups below have been done.
  if (viewProjection_ >= 0) return true;
  viewProjection_ = program_.Uniform("uViewProjection");
  cameraPosition_ = program_.Uniform("uCameraPosition");
  cameraRight_ = program_.Uniform("uCameraRight");
  cameraUp_ = program_.Uniform("uCameraUp");
  streak_ = program_.Uniform("uStreak");
  color_ = program_.Uniform("uColor");
  fogMode_ = program_.Uniform("uFogMode");
  fogParams_ = program_.Uniform("uFogParams");
  fogColor_ = program_.Uniform("uFogColor");
  return true;
}

// Needs particles_ sampled and vertices_ bound to GL_ARRAY_BUFFER. Visible particles are packed
// without gaps, so the first kept * 6 indices draw exactly them.
int ParticlePass::Upload(int count, const Frustum& frustum, float streak) {
  float* out = vertexData_.data();
  int kept = 0;
  for (int i = 0; i < count; ++i) {
    const Particle& p = particles_[static_cast<size_t>(i)];
    // The weather's box surrounds the camera, which sees about a quarter of it: a particle
    // turned away costs the driver four vertices for nothing.
    float reach = p.size * 1.5f + p.velocity.Length() * streak;
    if (!frustum.SphereVisible(p.position, reach)) continue;
    for (const auto& corner : kCorners) {
      out[0] = corner[0], out[1] = corner[1];
      out[2] = p.position.x, out[3] = p.position.y, out[4] = p.position.z, out[5] = p.size;
      out[6] = p.velocity.x, out[7] = p.velocity.y, out[8] = p.velocity.z, out[9] = p.alpha;
      out += kFloatsPerVertex;
    }
    ++kept;
  }
  auto bytes = static_cast<GLsizeiptr>(static_cast<size_t>(kept) * 4 * kFloatsPerVertex * sizeof(float));
  if (kept > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertexData_.data());
  return kept;
}

int ParticlePass::Draw(std::span<const ParticleEffect* const> effects, const Camera& camera, const Mat4& viewProjection,
                       float time, int& drawCalls) {
  // The empty check comes first, so a scene without particles never builds the program.
  if (effects.empty() || !Ready()) return 0;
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
  // Particles are still tested against the scene's depth but write none, so one translucent quad
  // cannot cut a hole in another behind it.
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  Frustum frustum(viewProjection);
  int drawn = 0;
  for (const ParticleEffect* effect : effects) {
    if (!camera.DrawsLayer(effect->gameObject().layer())) continue;
    float streak = effect->kind == ParticleKind::Rain ? kRainStreak : 0.0f;
    // Sample fills particles_ before Upload's body reads it, and its count bounds the loop there.
    int count = Upload(effect->Sample(time, particles_), frustum, streak);
    if (count == 0) continue;
    Color c = effect->ParticleColor();
    glUniform4f(color_, c.r, c.g, c.b, c.a);
    glUniform1f(streak_, streak);
    glDrawElements(GL_TRIANGLES, count * 6, GL_UNSIGNED_SHORT, nullptr);
    ++drawCalls;
    drawn += count;
  }
  // Depth writes must come back on, because glClear obeys the mask and the next camera's depth
  // clear would otherwise do nothing.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  return drawn;
}

}  // namespace tr
