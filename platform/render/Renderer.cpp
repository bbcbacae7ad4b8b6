#include "platform/render/Renderer.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/core/Log.h"

namespace tr {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

namespace {
// The shadow map's texels are shaded like the view's pixels: a view drawn at
// reduced scale gets a map of half the texels a side, which still gives a car
// a shadow with its shape.
constexpr int kShadowSize = 1024;
constexpr int kReducedShadowSize = 512;
}  // namespace

bool Renderer::Init(bool gles, std::string& error, float renderScale, LoadedFont font) {
  renderScale_ = ChooseRenderScale(renderScale, IsSoftwareRenderer());
  if (!scene_.Init(gles, renderScale_ < 1 ? kReducedShadowSize : kShadowSize, error)) return false;
  held_.Init(gles);
  return ui_.Init(gles, error, std::move(font));
}

void Renderer::Draw(World& world, Vec2 screenSize, const FrameTimes& times, std::span<const ToastView> toasts) {
  scene_.Prepare(world, times.sceneTime);
  DrawScene(screenSize);
  ui_.Draw(world, screenSize, times.realTime, toasts);
}

void Renderer::DrawScene(Vec2 screenSize) {
  // A frame with nothing but a clear colour (the loader) draws straight onto the
  // screen: the stretch costs a software renderer its own code generation, which
  // the first frame would pay for.
  if (renderScale_ < 1 && scene_.HasScene()) {
    auto width = static_cast<int>(std::lround(screenSize.x * renderScale_));
    auto height = static_cast<int>(std::lround(screenSize.y * renderScale_));
    if (target_.Bind(width, height)) {
      Vec2 size{static_cast<float>(width), static_cast<float>(height)};
      scene_.DrawScreenCameras(size, target_.framebuffer());
      target_.BlitToScreen(screenSize);
      return;
    }
  }
  scene_.DrawScreenCameras(screenSize);
}

void Renderer::ReadPixels(Vec2 screenSize, std::vector<unsigned char>& rgba) const {
  auto width = static_cast<int>(screenSize.x), height = static_cast<int>(screenSize.y);
  rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  // OpenGL reads bottom row first; pictures are stored top row first.
  size_t row = static_cast<size_t>(width) * 4;
  for (int y = 0; y < height / 2; ++y) {
    auto* top = rgba.data() + static_cast<size_t>(y) * row;
    auto* bottom = rgba.data() + static_cast<size_t>(height - 1 - y) * row;
    std::swap_ranges(top, top + row, bottom);
  }
  for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;  // the window has no transparency
}

namespace {
void AppendToFile(void* context, void* data, int size) {
  static_cast<std::ofstream*>(context)->write(static_cast<const char*>(data), size);
}
}  // namespace

bool WritePng(const std::string& path, int width, int height, const std::vector<unsigned char>& rgba) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) {
    Log::Error("cannot write the screenshot \"" + path + "\"");
    return false;
  }
  int ok = stbi_write_png_to_func(&AppendToFile, &file, width, height, 4, rgba.data(), width * 4);
  file.close();
  if (!ok || !file) {
    Log::Error("writing the screenshot \"" + path + "\" failed");
    return false;
  }
  return true;
}

}  // namespace tr
