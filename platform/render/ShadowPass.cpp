/*
 * Draws casters into a depth texture from the sun's side and leaves a map and matrix for the mesh
 * shader to sample. After Init, a camera with a sun goes through Begin, SetModel before each
 * caster's draw, then End; one without calls UseLit. Either way a depth texture ends up on unit 1,
 * and shadowMatrix_ must be read after that choice, since both paths change it.
 */
#include "platform/render/ShadowPass.h"

#include <epoxy/gl.h>

#include <cmath>

#include "platform/render/Shaders.h"

namespace tr {

namespace {

// Light space to map space: -1..1 becomes 0..1 on every axis.
Mat4 ToMap() {
  Mat4 m;
  m.m[0] = m.m[5] = m.m[10] = 0.5f;
  m.m[12] = m.m[13] = m.m[14] = 0.5f;
  return m;
}

// Looks along +z: z = 0 maps to -1 and z = depth to 1. With a reach of 36, x = 36 lands on 1.
Mat4 Orthographic(float reach, float depth) {
  Mat4 p;
  p.m[0] = 1.0f / reach;
  p.m[5] = 1.0f / reach;
  p.m[10] = 2.0f / depth;
  p.m[14] = -1.0f;
  return p;
}

}  // namespace

namespace {

// Compare mode makes a lookup return the result of the depth test rather than the depth, as
// sampler2DShadow requires. Null texels leave the contents undefined until the first clear.
GLuint DepthTexture(int size, const void* texels) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, texels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  return texture;
}

// Unit 0 is made active again so that later texture binds do not replace the map.
void BindForMeshPass(GLuint texture) {
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, texture);
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace

ShadowPass::~ShadowPass() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (depth_) glDeleteTextures(1, &depth_);
  if (lit_) glDeleteTextures(1, &lit_);
}

bool ShadowPass::Init(bool gles, int size, std::string& error) {
  size_ = size;
  program_.Define("shadow", shaders::kShadowVertex, shaders::kShadowFragment, gles);
  depth_ = DepthTexture(size_, nullptr);
  const GLuint farthest = 0xFFFFFFFFu;  // every point is nearer the sun than this: lit
  lit_ = DepthTexture(1, &farthest);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  // With no colour attachment, older desktop GL calls the framebuffer incomplete unless both
  // buffers are set to none.
  GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (!complete) error = "the shadow map's framebuffer is incomplete";
  return complete;
}

bool ShadowPass::Ready() {
  if (!program_.Ready()) return false;
  if (model_ < 0) {
    model_ = program_.Uniform("uModel");
    viewProjection_ = program_.Uniform("uViewProjection");
  }
  return true;
}

bool ShadowPass::Begin(Vec3 focus, Vec3 sunDirection) {
  Vec3 dir = sunDirection.Normalized();
  // A unit vector has squared length 1, so a value under 0.5 means there was no direction to
  // normalise.
  if (dir.SqrLength() < 0.5f || !Ready()) return false;
  // Within about 8 degrees of vertical, the up vector is nearly parallel to the rays and cannot
  // fix the roll, so forward replaces it.
  Quat facing = Quat::LookRotation(dir, std::abs(dir.y) > 0.99f ? Vec3::Forward() : Vec3::Up());
  // Whole texels in the sun's view, so a moving camera does not make the edges shimmer.
  Vec3 local = facing.Inverse() * focus;
  // At 1024 texels this is 72 / 1024 = 0.0703 m, so x = 1 snaps to 14 texels, or 0.984.
  float texel = 2 * kReach / static_cast<float>(size_);
  local.x = std::round(local.x / texel) * texel;
  local.y = std::round(local.y / texel) * texel;
  Vec3 centre = facing * local;
  // The view starts half the depth before the centre, so casters up to 80 m towards the sun still
  // fall inside the box.
  Mat4 view = Mat4::TRS(centre - dir * (kDepth * 0.5f), facing, Vec3::One()).InverseAffine();
  lightViewProjection_ = Orthographic(kReach, kDepth) * view;
  shadowMatrix_ = ToMap() * lightViewProjection_;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, size_, size_);
  // glClear obeys the scissor box and the depth mask, so both are opened first; otherwise old
  // depths could survive.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  // A texel of border stays clear, so what lies past the box is lit, not smeared.
  glEnable(GL_SCISSOR_TEST);
  glScissor(1, 1, size_ - 2, size_ - 2);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);  // thin props (signs, fences) cast from both sides
  // Pushes stored depths away from the sun so that a lit face does not shadow itself.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(2.0f, 4.0f);
  program_.Use();
  glUniformMatrix4fv(viewProjection_, 1, GL_FALSE, lightViewProjection_.m);
  return true;
}

void ShadowPass::SetModel(const Mat4& model) const { glUniformMatrix4fv(model_, 1, GL_FALSE, model.m); }

// The scissor test is still on from Begin, so its box moves along with the viewport. Face culling
// stays off and the shadow program stays in use; the next pass sets its own.
void ShadowPass::End(unsigned framebuffer, int x, int y, int width, int height) {
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(x, y, width, height);
  glScissor(x, y, width, height);
  BindForMeshPass(depth_);
}

void ShadowPass::UseLit() {
  shadowMatrix_ = Mat4();
  shadowMatrix_.m[14] = 0.5f;  // every point lands mid-depth, in front of the lit texel
  BindForMeshPass(lit_);
}

}  // namespace tr
