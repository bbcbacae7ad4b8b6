#pragma once
// The last picture of a scene that is being replaced, kept on the GPU so the
// next scene opens out of it instead of out of black.
#include "platform/core/Math.h"
#include "platform/render/UiBatch.h"

namespace tr {

class HeldFrame {
 public:
  HeldFrame() = default;
  ~HeldFrame();
  HeldFrame(const HeldFrame&) = delete;
  HeldFrame& operator=(const HeldFrame&) = delete;

  // Builds nothing yet: the first scene change does, so start-up pays nothing for it.
  void Init(bool gles) { gles_ = gles; }
  // Copies the frame as drawn so far (call before it is presented).
  void Keep(Vec2 screenSize);
  // Lays the kept picture over the frame at `opacity` (0..1), stretched to the screen.
  void DrawOver(Vec2 screenSize, float opacity);

 private:
  bool Prepare();

  UiBatch batch_;
  unsigned texture_ = 0;
  bool gles_ = false;
  bool prepared_ = false;  // batch and texture built (or failed: then nothing is ever held)
  bool kept_ = false;
};

}  // namespace tr
