#pragma once
// The services a scripted session runs with, headless or in a window: the
// device services on the session clock, with the session's own web server.
#include <string>

#include "platform/script/SessionHttpServer.h"
#include "platform/services/DeviceServices.h"

namespace tr {

// `server` must outlive the services. The document address starts as the
// server's "not found" one, as if the script had said `config none`.
Services MakeSessionServices(const std::string& dataFolder, SessionHttpServer& server,
                             std::unique_ptr<Clipboard> clipboard = nullptr,
                             std::unique_ptr<AdPresenter> adPresenter = nullptr);
// The session clock: real time of the running engine, 1/60 s a frame.
double SessionSeconds();

}  // namespace tr
