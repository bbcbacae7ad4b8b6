/*
 * Picks how large the 3-D view is drawn, keeps one off-screen framebuffer at the size last asked
 * for, and copies its colours to the window. A frame calls Bind, draws, then calls BlitToScreen.
 * When Bind returns false the window's framebuffer is bound instead, so the scene goes straight
 * there and there is nothing to blit. Every GL call, the destructor's included, needs the context
 * to be current.
 */
#include "platform/render/SceneTarget.h"

#include <epoxy/gl.h>

#include <string>

#include "platform/core/Log.h"

namespace tr {

float ChooseRenderScale(float requested, bool softwareRenderer) {
  // A request of 1.5 or -1 falls through to the automatic choice, as does NaN, which fails both
  // comparisons.
  if (requested > 0 && requested <= 1) return requested;
  return softwareRenderer ? 0.5f : 1.0f;
}

bool IsSoftwareRenderer() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  // glGetString gives null when it fails; the empty name then matches nothing and counts as a
  // graphics card.
  std::string renderer = name ? name : "";
  return renderer.find("llvmpipe") != std::string::npos || renderer.find("softpipe") != std::string::npos ||
         renderer.find("Software") != std::string::npos;
}

SceneTarget::~SceneTarget() { Release(); }

// Zeroing the size makes the next Bind build afresh, since a positive width can never equal 0.
void SceneTarget::Release() {
  if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
  if (color_) glDeleteTextures(1, &color_);
  if (depth_) glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = color_ = depth_ = 0;
  width_ = height_ = 0;
}

bool SceneTarget::Bind(int width, int height) {
  // failed_ is never reset, so after one failure each later call goes to the window without trying
  // the driver again.
  if (failed_ || width <= 0 || height <= 0) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return false;
  }
  if (width == width_ && height == height_) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    return true;
  }
  Release();
  glGenTextures(1, &color_);
  glBindTexture(GL_TEXTURE_2D, color_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    Log::Warn("the reduced-scale 3-D view cannot be drawn off screen; drawing it at the window's size");
    Release();
    failed_ = true;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return false;
  }
  // The size is recorded only once the framebuffer is complete, so a match above means a usable
  // picture.
  width_ = width;
  height_ = height;
  return true;
}

void SceneTarget::BlitToScreen(Vec2 screenSize) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, static_cast<GLint>(screenSize.x), static_cast<GLint>(screenSize.y),
                    GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace tr
