/*
 * Chooses the service set for a windowed run by whether a session web server is given, and puts
 * the SDL clipboard and a test advert presenter in either set. AdaptServicesForWindow then works
 * on the finished set, wrapping the toast service it already holds.
 */
#include "platform/window/WindowServices.h"

#include <SDL.h>

#include "platform/core/Log.h"
#include "platform/script/SessionServices.h"
#include "platform/services/DeviceServices.h"
#include "platform/window/TestAdvertPresenter.h"
#include "platform/window/WindowToasts.h"

namespace tr {

namespace {

class SystemClipboard : public Clipboard {
 public:
  bool SetText(const std::string& text) override {
    if (SDL_SetClipboardText(text.c_str()) != 0) {
      Log::Warn(std::string("cannot copy to the clipboard: ") + SDL_GetError());
      return false;
    }
    return true;
  }
};

}  // namespace

Services MakeWindowServices(const std::string& dataFolder, SessionHttpServer* server,
                            const std::optional<std::string>& xmlLink) {
  if (server) {
    return MakeSessionServices(dataFolder, *server, std::make_unique<SystemClipboard>(),
                               MakeTestAdvertPresenter(true, &SessionSeconds));
  }
  DeviceServiceParts parts;
  parts.adPresenter = MakeTestAdvertPresenter(false, &SessionSeconds);
  parts.dataFolder = dataFolder;
  parts.settings.ReadFile(dataFolder);
  // Follows ReadFile so that a link passed in replaces whatever the settings hold by then.
  if (xmlLink) parts.settings.xmlLink = *xmlLink;
  parts.linkHandler = MakeDesktopLinkOpener();
  parts.clipboard = std::make_unique<SystemClipboard>();
  return MakeDeviceServices(std::move(parts));
}

WindowToasts* AdaptServicesForWindow(Services& services) {
  auto toasts = std::make_unique<WindowToasts>(std::move(services.toast));
  // Read before the move empties `toasts`. `services` owns the object, so this pointer must not
  // outlive services.toast.
  WindowToasts* shown = toasts.get();
  services.toast = std::move(toasts);
  return shown;
}

}  // namespace tr
