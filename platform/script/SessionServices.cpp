#include "platform/script/SessionServices.h"

#include "platform/core/Time.h"

namespace tr {

Services MakeSessionServices(const std::string& dataFolder, SessionHttpServer& server,
                             std::unique_ptr<Clipboard> clipboard) {
  DeviceServiceParts parts;
  parts.dataFolder = dataFolder;
  parts.session = true;
  parts.sessionClock = [] {
    Time* time = Time::Current();
    return time ? time->realTime() : 0.0;
  };
  parts.heldByServer = [&server] { return server.Held(); };
  parts.settings.xmlLink = server.DocumentAddress();
  parts.clipboard = std::move(clipboard);
  return MakeDeviceServices(std::move(parts));
}

}  // namespace tr
