#include "platform/render/HeldFrame.h"

#include <epoxy/gl.h>

#include <string>

#include "platform/core/Log.h"

namespace tr {

HeldFrame::~HeldFrame() {
  if (texture_) glDeleteTextures(1, &texture_);
}

bool HeldFrame::Prepare() {
  if (prepared_) return texture_ != 0;
  prepared_ = true;
  std::string error;
  if (!batch_.Init(gles_, error)) {
    Log::Warn("scene changes cut without a cross-fade: " + error);
    return false;
  }
  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindTexture(GL_TEXTURE_2D, 0);
  return true;
}

void HeldFrame::Keep(Vec2 screenSize) {
  if (!Prepare()) return;
  auto width = static_cast<int>(screenSize.x), height = static_cast<int>(screenSize.y);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // RGB: a window's own buffer may have no alpha, and a copy must not ask for more than it holds.
  glCopyTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, 0, 0, width, height, 0);
  glBindTexture(GL_TEXTURE_2D, 0);
  kept_ = true;
}

void HeldFrame::DrawOver(Vec2 screenSize, float opacity) {
  if (!kept_ || opacity <= 0) return;
  batch_.Begin(screenSize);
  // The copy's first row is the screen's bottom one.
  batch_.Quad({0, 0, screenSize.x, screenSize.y}, {1, 1, 1, Clamp01(opacity)}, texture_, UvRect{0, 0, 1, 1});
  batch_.Flush();
}

}  // namespace tr
