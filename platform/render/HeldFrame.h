#pragma once
// The last picture of a scene that is being replaced, kept on the GPU so the
// next scene opens out of it instead of out of black.
#include <string>

#include "platform/core/Math.h"
#include "platform/render/UiBatch.h"

namespace tr {

class HeldFrame {
 public:
  HeldFrame() = default;
  ~HeldFrame();
  HeldFrame(const HeldFrame&) = delete;
  HeldFrame& operator=(const HeldFrame&) = delete;

  bool Init(bool gles, std::string& error);
  // Copies the frame as drawn so far (call before it is presented).
  void Keep(Vec2 screenSize);
  // Lays the kept picture over the frame at `opacity` (0..1), stretched to the screen.
  void DrawOver(Vec2 screenSize, float opacity);

 private:
  UiBatch batch_;
  unsigned texture_ = 0;
  bool kept_ = false;
};

}  // namespace tr
