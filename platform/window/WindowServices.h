#pragma once
// The recording services, adjusted for a window: toasts also appear on the
// screen, and in interactive play links open in the desktop's browser.
#include "platform/services/Services.h"

namespace tr {

class WindowToasts;

// Returns the toast service now in `services`, for the renderer to draw.
WindowToasts* AdaptServicesForWindow(Services& services, bool interactive);

}  // namespace tr
