#pragma once
// The GPU copies of pictures, plus a 1x1 white one for untextured drawing.
// A picture is uploaded again when its size or pixel storage changes.
#include <unordered_map>

namespace tr {

class Sprite;

class Textures {
 public:
  Textures() = default;
  ~Textures();
  Textures(const Textures&) = delete;
  Textures& operator=(const Textures&) = delete;

  void Init();
  // The picture's texture; the white one for none or a picture without pixels.
  unsigned Get(const Sprite* sprite);
  unsigned white() const { return white_; }
  // A new single-channel texture (the font atlas).
  static unsigned UploadAlpha(int width, int height, const unsigned char* pixels);

 private:
  struct Entry {
    unsigned texture = 0;
    int width = 0;
    int height = 0;
    const unsigned char* data = nullptr;
  };
  std::unordered_map<const Sprite*, Entry> textures_;
  unsigned white_ = 0;
};

}  // namespace tr
