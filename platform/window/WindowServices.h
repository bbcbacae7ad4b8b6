#pragma once
// The services of a run in a window. A scripted or screenshot run uses the
// session's services (its clock, its web server); interactive play the
// device's, with links opened by the desktop and shares on the system
// clipboard. Toasts also appear on the screen in both.
#include <memory>
#include <optional>
#include <string>

#include "platform/services/Services.h"

namespace tr {

class SessionHttpServer;
class WindowToasts;

// `server` is the session's web server for a stepped run, null for interactive play.
Services MakeWindowServices(const std::string& dataFolder, SessionHttpServer* server,
                            const std::optional<std::string>& xmlLink);

// Returns the toast service now in `services`, for the renderer to draw.
WindowToasts* AdaptServicesForWindow(Services& services);

}  // namespace tr
