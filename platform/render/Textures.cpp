/*
 * Keeps one GL texture per picture and hands it out on request, uploading when there is none yet
 * or the picture's size or pixel address differs from what was recorded. Missing, empty or
 * undersized pictures come out as plain white, so callers get a texture they can draw with after
 * Init has made the white one. Calls, including the destructor, need a current GL context.
 */
#include "platform/render/Textures.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Log.h"
#include "platform/render/SceneTarget.h"

namespace tr {

namespace {

// Road and terrain pictures are seen at a grazing angle: some anisotropy keeps
// the lane markings sharp down the road. A software renderer pays for it on
// every pixel (it more than doubled the frame's cost on llvmpipe), so there
// the mipmaps alone do.
constexpr float kAnisotropy = 4;

void LimitAnisotropy() {
  // Worked out once, on the first call, and kept for the rest of the run.
  static const bool supported =
      (epoxy_gl_version() >= 46 || epoxy_has_gl_extension("GL_EXT_texture_filter_anisotropic")) && !IsSoftwareRenderer();
  if (!supported) return;
  GLfloat most = 1;
  glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &most);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, std::min(most, kAnisotropy));
}

// Leaves the new texture bound; Init relies on that to change the white texture's filters
// afterwards.
GLuint Upload(int width, int height, const unsigned char* rgba, bool repeat) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  if (width > 1 && height > 1) LimitAnisotropy();
  return texture;
}

}  // namespace

Textures::~Textures() {
  for (auto& [sprite, entry] : textures_) glDeleteTextures(1, &entry.texture);
  if (white_) glDeleteTextures(1, &white_);
}

void Textures::Init() {
  const unsigned char white[4] = {255, 255, 255, 255};
  white_ = Upload(1, 1, white, true);
  // Every plain widget and untextured surface samples it: nearest is the cheapest filter there is.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
}

unsigned Textures::Get(const Sprite* sprite) {
  if (!sprite || sprite->pixels.empty()) return white_;
  // Negative sizes wrap to huge values here, but the sign test below comes before the comparison
  // with this number.
  size_t expected = static_cast<size_t>(sprite->width) * static_cast<size_t>(sprite->height) * 4;
  Entry& entry = textures_[sprite];
  bool current = entry.texture && entry.width == sprite->width && entry.height == sprite->height &&
                 entry.data == sprite->pixels.data();
  if (current) return entry.texture;
  // Changed storage or size gets a new texture name, so a name returned earlier for this picture
  // must not be kept.
  if (entry.texture) glDeleteTextures(1, &entry.texture);
  entry = {};
  if (sprite->width <= 0 || sprite->height <= 0 || sprite->pixels.size() < expected) {
    Log::Warn("picture \"" + sprite->name + "\" has " + std::to_string(sprite->pixels.size()) + " bytes for " +
              std::to_string(sprite->width) + "x" + std::to_string(sprite->height) + " pixels; drawn plain");
    entry.texture = Upload(1, 1, std::vector<unsigned char>(4, 255).data(), true);
  } else {
    entry.texture = Upload(sprite->width, sprite->height, sprite->pixels.data(), true);
  }
  // Recorded for a rejected picture as well, so the next request finds it current and the warning
  // isn't logged every frame.
  entry.width = sprite->width;
  entry.height = sprite->height;
  entry.data = sprite->pixels.data();
  return entry.texture;
}

// The result isn't entered in the cache, so the destructor does not free it; it belongs to the
// caller.
unsigned Textures::UploadAlpha(int width, int height, const unsigned char* pixels) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Rows are tightly packed bytes. With the default alignment of 4, a picture 5 wide would be read
  // as 8 bytes per row and come out skewed.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
  // No mipmaps are made here, and the default minifying filter needs them: without this line the
  // texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace tr
