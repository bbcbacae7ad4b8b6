/*
 * Assembles the device services for a session, wiring the engine's clock and the web server's
 * state into them through callbacks.
 */
#include "platform/script/SessionServices.h"

#include "platform/core/Time.h"

namespace tr {

// Gives 0 while no engine clock exists.
double SessionSeconds() {
  Time* time = Time::Current();
  return time ? time->realTime() : 0.0;
}

Services MakeSessionServices(const std::string& dataFolder, SessionHttpServer& server,
                             std::unique_ptr<Clipboard> clipboard, std::unique_ptr<AdPresenter> adPresenter) {
  DeviceServiceParts parts;
  parts.dataFolder = dataFolder;
  parts.session = true;
  parts.sessionClock = &SessionSeconds;
  parts.adPresenter = std::move(adPresenter);
  parts.heldByServer = [&server] { return server.Held(); };
  parts.traceAddress = [&server](const std::string& address) {
    const std::string& own = server.Address();
    // An empty own address would match every address as a prefix, hence the first test. Putting
    // the placeholder back keeps the trace the same whichever port was chosen.
    bool ours = !own.empty() && address.compare(0, own.size(), own) == 0;
    return ours ? "${SERVER}" + address.substr(own.size()) : address;
  };
  parts.settings.xmlLink = server.DocumentAddress();
  parts.clipboard = std::move(clipboard);
  return MakeDeviceServices(std::move(parts));
}

}  // namespace tr
