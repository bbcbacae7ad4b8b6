#include "platform/script/ScreenCapture.h"

namespace tr {

namespace {
ScreenCapture* active = nullptr;
}  // namespace

ScreenCapture* ScreenCapture::Active() { return active; }

// One window is open at a time: the latest one made is the screen.
ScreenCapture::ScreenCapture() { active = this; }

ScreenCapture::~ScreenCapture() {
  if (active == this) active = nullptr;
}

}  // namespace tr
